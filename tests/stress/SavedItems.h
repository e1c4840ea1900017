/*
 * Pairs each kind of saved data with a function that stores a numbered edition and one that reads
 * the number back, so a test can tell which edition survived. The number travels inside the data
 * itself, as an id, a text, a timestamp or a colour. Saving and loading go through the app's own
 * calls.
 */
#pragma once

#include <array>

#include "framework/storage/DataCache.h"
#include "model/UserBasic.h"
#include "model/records/TCar.h"
#include "model/records/TFriend.h"

namespace velmor {

/// Something that the app keeps on the disk, in numbered editions.
struct SavedItem {
    const char* name;
    void (*save)(int edition);
    /// The edition that the app finds; 0 for none, or for a mixture.
    int (*load)();
};

namespace saved {

constexpr int PictureSize = 64;
constexpr int MaxChannel = 255;

// Spreads the low 24 bits over the colour channels: edition 258 gives red 2, green 1 and blue 0,
// each divided by 255. Larger editions would lose their upper bits.
inline Bitmap Picture(int edition) {
    const auto channel = [](int value) { return static_cast<float>(value & MaxChannel) / MaxChannel; };
    return Bitmap::Filled(PictureSize, PictureSize, {channel(edition), channel(edition >> 8), channel(edition >> 16)});
}

inline int EditionOf(const Bitmap& picture) {
    const Color color = picture.Pixel(0, 0);
    const int edition =
        qRound(color.r * MaxChannel) | qRound(color.g * MaxChannel) << 8 | qRound(color.b * MaxChannel) << 16;
    // One pixel yields the number, but the whole picture must match it, so a half-written or mixed
    // picture counts as 0.
    return picture == Picture(edition) ? edition : 0;
}

// The id carries the edition; the length of the name only sets how much has to be written.
template <class Row>
Row RowOf(int edition, qsizetype nameSize) {
    Row row;
    row.id = edition;
    row.name = QString(nameSize, 'x');
    return row;
}

template <class Row>
int EditionOfTable() {
    return static_cast<int>(Row::GetFirst().value_or(Row()).id);
}

}  // namespace saved

/// The player's state, tables and the licence, each through the app's own saving code.
inline const auto SavedItems = std::to_array<SavedItem>({
    {"the state", [](int edition) { UserBasic::SetUserIconId(edition); }, &UserBasic::UserIconId},
    {"a table", [](int edition) { TCar::ReplaceAll(saved::RowOf<TCar>(edition, 5000)); }, &saved::EditionOfTable<TCar>},
    {"a table's timestamp", [](int edition) { TCar::SetTimestamp(edition); },
     [] { return static_cast<int>(TCar::GetTimestamp()); }},
    {"a table that is compressed every other time",
     [](int edition) {
         // Evaluated from left to right: edition 2 gives an empty name, edition 3 one as long as
         // the threshold.
         TFriend::ReplaceAll(saved::RowOf<TFriend>(edition, edition % 2 * DataCache::CompressionThreashold));
     },
     &saved::EditionOfTable<TFriend>},
    {"the licence's layout",
     [](int edition) {
         // The edition is the first argument and comes back as carAlbumUuid. Text that is no
         // number loads as 0.
         UserBasic::SaveLicenseInfo(QString::number(edition), {}, true, true, true, {}, {}, {}, {}, {});
     },
     [] { return UserBasic::LoadLicenseInfo().carAlbumUuid.toInt(); }},
    {"the small licence", [](int edition) { UserBasic::SetLicenceImageSmall(saved::Picture(edition)); },
     [] { return saved::EditionOf(UserBasic::LicenceImageSmall()); }},
    {"the licence", [](int edition) { UserBasic::SetLicenceImage(saved::Picture(edition)); },
     [] { return saved::EditionOf(UserBasic::LicenceImage()); }},
});

}  // namespace velmor
