#include "engine/qt/items/picture_shelf.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {

namespace {

constexpr quint32 MAGIC = 0x54545043;
constexpr quint32 FORMAT = 2;
constexpr int MAX_SIDE = 4096;
constexpr qint64 MAX_SHELF_BYTES = 256 << 20;
constexpr qint64 CHECKSUM_BYTES = sizeof(quint64);
constexpr quint64 CHECKSUM_SEED = 0x7474'7063'0000'0002;
constexpr QCryptographicHash::Algorithm NAMING = QCryptographicHash::Sha1;
constexpr auto ENTRY_SUFFIX = ".picture";

// Other threads may be using a shelf when the game names another folder, so none is deleted.
std::atomic<PictureShelf*> sharedShelf;

QString OfPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.native());
}

// Finds a damaged entry, not a forged one, and at several gigabytes a second: a launch reads some
// tens of megabytes of pixels. Changing any one eight-byte word always changes the sum.
quint64 Checksum(QByteArrayView bytes, quint64 sum = CHECKSUM_SEED) {
    constexpr quint64 MIXER = 0x9e37'79b9'7f4a'7c15;
    const char* data = bytes.data();
    qsizetype at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        quint64 word = 0;
        std::memcpy(&word, data + at, sizeof word);
        sum = (sum ^ word) * MIXER;
        sum ^= sum >> 29;
    }
    for (; at < bytes.size(); ++at) {
        sum = (sum ^ static_cast<uchar>(data[at])) * MIXER;
    }
    return sum ^ (sum >> 32);
}

// The header, the rows of pixels as they lie in memory, and the checksum of the two in turn.
QByteArray Serialized(const QByteArray& identity, const Picture& picture) {
    const QImage image = picture.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << MAGIC << FORMAT << identity << picture.area << qint32(image.width())
        << qint32(image.height()) << quint32(picture.coverage.size());
    for (const QPointF& point : picture.coverage) {
        out << point;
    }
    const qsizetype headerBytes = bytes.size();
    for (int row = 0; row < image.height(); ++row) {
        out.writeRawData(reinterpret_cast<const char*>(image.constScanLine(row)),
                         image.width() * 4);
    }
    const QByteArrayView written(bytes);
    out << Checksum(written.sliced(headerBytes), Checksum(written.first(headerBytes)));
    return bytes;
}

// Reads the pixels straight into the picture: a launch reads many, and a copy is felt.
std::optional<Picture> Deserialized(const QByteArray& identity, QFile& entry) {
    QDataStream in(&entry);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 format = 0;
    QByteArray storedIdentity;
    Picture picture;
    qint32 width = 0;
    qint32 height = 0;
    quint32 corners = 0;
    in >> magic >> format >> storedIdentity >> picture.area >> width >> height >> corners;
    if (in.status() != QDataStream::Ok || magic != MAGIC || format != FORMAT ||
        storedIdentity != identity || width < 1 || height < 1 || width > MAX_SIDE ||
        height > MAX_SIDE || corners > static_cast<quint32>(entry.size())) {
        return std::nullopt;
    }
    picture.coverage.resize(corners);
    for (QPointF& point : picture.coverage) {
        in >> point;
    }
    const qint64 headerBytes = entry.pos();
    const qint64 pixelBytes = qint64(width) * height * 4;
    if (in.status() != QDataStream::Ok ||
        entry.size() != headerBytes + pixelBytes + CHECKSUM_BYTES || !entry.seek(0)) {
        return std::nullopt;
    }
    const QByteArray header = entry.read(headerBytes);
    picture.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    auto* pixels = reinterpret_cast<char*>(picture.image.bits());
    if (header.size() != headerBytes || picture.image.sizeInBytes() != pixelBytes ||
        entry.read(pixels, pixelBytes) != pixelBytes) {
        return std::nullopt;
    }
    quint64 stored = 0;
    in >> stored;
    const quint64 sum = Checksum(QByteArrayView(pixels, pixelBytes), Checksum(header));
    if (in.status() != QDataStream::Ok || stored != sum || !entry.atEnd()) {
        return std::nullopt;
    }
    return picture;
}

// A file itself, or every file in a folder and below it, in an order that does not change.
QStringList FilesOf(const QFileInfo& source) {
    if (!source.isDir()) {
        return {source.filePath()};
    }
    QStringList files;
    QDirIterator found(source.filePath(), QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        files.append(found.next());
    }
    files.sort();
    return files;
}

}  // namespace

PictureShelf::PictureShelf(std::filesystem::path folder, QString painter)
    : folder(std::move(folder)), painter(std::move(painter)) {
    writer.setMaxThreadCount(1);
    writer.start([this] { MakeRoom(); });
}

PictureShelf::~PictureShelf() {
    WaitForWrites();
}

void PictureShelf::KeepPicturesIn(const std::filesystem::path& folder) {
    const PictureShelf* current = sharedShelf.load();
    if (current && current->folder == folder) {
        return;
    }
    // Qt paints the sprites, so another version of it may paint them a little differently.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    sharedShelf = new PictureShelf(folder, QString("%1 %2 %3 Qt %4")
                                               .arg(program.filePath())
                                               .arg(program.size())
                                               .arg(program.lastModified().toMSecsSinceEpoch())
                                               .arg(qVersion()));
}

PictureShelf* PictureShelf::Shared() {
    return sharedShelf.load();
}

std::optional<Picture> PictureShelf::Find(const QString& key, const QString& source) {
    const auto [identity, name] = Identity(key, source);
    if (identity.isEmpty()) {
        return std::nullopt;
    }
    QFile entry(OfPath(folder / name.toStdString()));
    if (!entry.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return Deserialized(identity, entry);
}

void PictureShelf::Keep(const QString& key, const QString& source, const Picture& picture) {
    const auto [identity, name] = Identity(key, source);
    if (identity.isEmpty() || picture.image.isNull()) {
        return;
    }
    writer.start([this, identity, name, picture] {
        std::error_code unused;
        std::filesystem::create_directories(folder, unused);
        QSaveFile entry(OfPath(folder / name.toStdString()));
        if (entry.open(QIODevice::WriteOnly)) {
            entry.write(Serialized(identity, picture));
            entry.commit();
        }
    });
}

void PictureShelf::WaitForWrites() {
    writer.waitForDone();
}

std::pair<QByteArray, QString> PictureShelf::Identity(const QString& key, const QString& source) {
    const QByteArray content = ContentHash(source);
    if (content.isEmpty()) {
        return {};
    }
    const QByteArray identity =
        (painter + '\n' + key + '\n' + source + '\n').toUtf8() + content.toHex();
    return {identity, QCryptographicHash::hash(identity, NAMING).toHex() + ENTRY_SUFFIX};
}

// A file is hashed once a run, unless it changes meanwhile; a folder only once.
QByteArray PictureShelf::ContentHash(const QString& source) {
    const QFileInfo info(source);
    const qint64 modified = info.isDir() ? 0 : info.lastModified().toMSecsSinceEpoch();
    const std::scoped_lock lock(hashesGuard);
    const auto known = hashes.constFind(source);
    if (known != hashes.cend() && known->modified == modified && known->size == info.size()) {
        return known->hash;
    }
    const QStringList files = FilesOf(info);
    QCryptographicHash hash(NAMING);
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        hash.addData(name.toUtf8());
        hash.addData(file.readAll());
    }
    if (files.isEmpty()) {
        return {};
    }
    hashes.insert(source, {modified, info.size(), hash.result()});
    return hash.result();
}

// The oldest entries go when the shelf has grown too large, such as after many window sizes. Any
// other file here is a write that was cut short, and counts too.
void PictureShelf::MakeRoom() {
    QFileInfoList entries = QDir(OfPath(folder)).entryInfoList(QDir::Files | QDir::Hidden);
    std::ranges::sort(entries, std::greater(),
                      [](const QFileInfo& entry) { return entry.lastModified(); });
    qint64 total = 0;
    for (const QFileInfo& entry : entries) {
        total += entry.size();
        if (total > MAX_SHELF_BYTES) {
            QFile::remove(entry.filePath());
        }
    }
}

}  // namespace engine
