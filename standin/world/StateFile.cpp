/*
 * Keeps the whole world in one JSON file, which is read back in full and written anew in full.
 */
#include "standin/world/StateFile.h"

#include <stdexcept>

#include <QFile>
#include <QSaveFile>

namespace standin {

std::optional<State> LoadState(const QString& file) {
    if (!QFile::exists(file)) return std::nullopt;

    if (QFile input(file); input.open(QIODevice::ReadOnly)) {
        try {
            auto state = Json::parse(input.readAll().toStdString()).get<State>();
            if (!state.accounts.empty()) return state;
        } catch (const Json::exception& error) {
            qWarning("The saved world cannot be read: %s", error.what());
        }
    }
    // `QFile::rename` does not overwrite, so an earlier .bad file has to go first. A world without
    // accounts ends up here too.
    QFile::remove(file + ".bad");
    QFile::rename(file, file + ".bad");
    return std::nullopt;
}

void SaveState(const State& state, const QString& file) {
    const auto bytes = QByteArray::fromStdString(Json(state).dump());
    // The old file stays in place until `commit` succeeds, so a short write leaves the last saved
    // world intact.
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.commit())
        throw std::runtime_error("Cannot write " + file.toStdString() + ": " + output.errorString().toStdString());
}

}  // namespace standin
