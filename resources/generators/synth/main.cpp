// Writes the sounds that the app ships below a folder, under their resource paths.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "synth/Arranger.h"

namespace {

// Creates missing parent folders and replaces an existing file. The flush matters: without it a
// full disk might only show when the file closes in its destructor, which reports nothing. Binary
// mode keeps sample bytes from being changed as line ends.
void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes).flush()) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace

// Any standard exception ends the run with its message and exit code 1; files already written
// stay.
int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("Usage: velmor-synth FOLDER");
    const std::filesystem::path folder = argv[1];

    Write(folder / "audio/se/result.wav", synth::RenderResultEffect());
    for (const auto& song : synth::Songs()) {
        if (!song.isShipped) continue;
        const std::string name(song.name);
        // The setting refers to the clip without its extension, so ".wav" is added only for the
        // file.
        const std::string clip = "audio/bgm/clips/" + name;
        Write(folder / (clip + ".wav"), synth::RenderTrack(song));
        Write(folder / "audio/bgm" / (name + ".json"), synth::TrackSetting(song, clip));
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
