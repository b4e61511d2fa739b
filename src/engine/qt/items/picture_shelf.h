#pragma once

#include <QHash>
#include <QString>
#include <QThreadPool>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/qt/items/picture_item.h"

namespace engine {

// Pictures painted from files, kept in a folder so that the next run need not paint them again.
// An entry names the picture's key, its pixel size, the content of the file or folder it was
// painted from and the program that painted it, so a changed file or a new build paints afresh. An
// entry that is damaged or belongs to something else is ignored. Entries are read at once and
// written on a thread of their own; all of it may be used from any thread.
class PictureShelf {
public:
    // `painter` names what paints, such as the program's build: a new one ignores older entries.
    PictureShelf(std::filesystem::path folder, QString painter);
    ~PictureShelf();  // Waits for the writes.

    // The shelf that picture items use; none until the game names a folder.
    static void KeepPicturesIn(const std::filesystem::path& folder);
    static PictureShelf* Shared();

    // `key` names everything about the picture but the content of `source`, a file or a folder.
    std::optional<Picture> Find(const QString& key, const QString& source);
    void Keep(const QString& key, const QString& source, const Picture& picture);

    void WaitForWrites();

private:
    // What an entry stands for, and the name of its file; empty when the source cannot be read.
    std::pair<QByteArray, QString> Identity(const QString& key, const QString& source);
    QByteArray ContentHash(const QString& source);
    void MakeRoom();

    std::filesystem::path folder;
    QString painter;

    std::mutex hashesGuard;
    struct KnownHash {
        qint64 modified;
        qint64 size;
        QByteArray hash;
    };
    QHash<QString, KnownHash> hashes;

    QThreadPool writer;
};

}  // namespace engine
