/*
 * Keeps painted pictures in a folder on disk and checks when they may be used again. A picture is
 * found only under the same key and painter, and while the file or folder it was painted from has
 * the same content; otherwise Find returns nothing. The fixture gives each test its own temporary
 * folder, and a new shelf is built for each Keep and Find, so that nothing can come from memory.
 */
#include "engine/qt/items/picture_shelf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

const QString KEY = "0.5|sprite 120 80 0 ffffffff 1";
const QString PAINTER = "torchtown 1";

class PictureShelfTest : public testing::Test {
protected:
    PictureShelfTest() {
        std::string pattern = (fs::temp_directory_path() / "picture-shelf-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's, so the pattern must be a string that can
        // be changed.
        folder = mkdtemp(pattern.data());
        WriteSprite("<svg viewBox='0 0 4 4'><rect width='4' height='2' fill='red'/></svg>");
    }

    ~PictureShelfTest() override { fs::remove_all(folder); }

    void WriteSprite(const std::string& content) const {
        std::ofstream(folder / "cash.svg", std::ios::trunc) << content;
    }

    QString Sprite() const { return QString::fromStdString((folder / "cash.svg").native()); }

    // A picture with a different colour in every pixel, so that a shuffled one shows.
    static Picture Painted() {
        Picture picture{QImage(30, 20, QImage::Format_ARGB32_Premultiplied),
                        QRectF(-1.5, 2, 60, 40),
                        {{0, 0}, {1, 0}, {0.25, 1}}};
        for (int y = 0; y < picture.image.height(); ++y) {
            for (int x = 0; x < picture.image.width(); ++x) {
                // The largest values are 29 * 8 = 232, 19 * 12 = 228 and 29 + 19 = 48, so no
                // channel overflows, and full alpha keeps premultiplied colours exact.
                picture.image.setPixel(x, y, qRgba(x * 8, y * 12, x + y, 255));
            }
        }
        return picture;
    }

    // What a later run of the game, with an empty memory, finds on the shelf.
    std::optional<Picture> FoundLater(const QString& key, const QString& painter = PAINTER) const {
        return PictureShelf(folder / "shelf", painter).Find(key, Sprite());
    }

    // The shelf is gone when this returns, so a later Find depends on what reached the disk.
    void KeepOne() const { PictureShelf(folder / "shelf", PAINTER).Keep(KEY, Sprite(), Painted()); }

    std::vector<fs::path> Entries() const {
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(folder / "shelf")) {
            entries.push_back(entry.path());
        }
        return entries;
    }

    fs::path folder;
};

TEST_F(PictureShelfTest, ALaterRunFindsWhatWasPainted) {
    KeepOne();
    const std::optional<Picture> found = FoundLater(KEY);
    ASSERT_TRUE(found);
    const Picture painted = Painted();
    EXPECT_EQ(found->image, painted.image);
    EXPECT_EQ(found->image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(found->area, painted.area);
    EXPECT_EQ(found->coverage, painted.coverage);
}

TEST_F(PictureShelfTest, AnythingElseIsPaintedAnew) {
    KeepOne();
    EXPECT_FALSE(FoundLater("1|sprite 120 80 0 ffffffff 1")) << "another size";
    EXPECT_FALSE(FoundLater(KEY + " ")) << "another key";
    EXPECT_FALSE(FoundLater(KEY, "torchtown 2")) << "another build of the game";
    EXPECT_TRUE(FoundLater(KEY));

    // Of the same length, so that only the content tells.
    WriteSprite("<svg viewBox='0 0 4 4'><rect width='4' height='2' fill='tan'/></svg>");
    EXPECT_FALSE(FoundLater(KEY)) << "a changed sprite";
    fs::remove(folder / "cash.svg");
    EXPECT_FALSE(FoundLater(KEY)) << "a sprite that is gone";
}

TEST_F(PictureShelfTest, APictureOfAFolderIsPaintedAnewWhenAnyFileInItChanges) {
    fs::create_directories(folder / "models" / "goons");
    std::ofstream(folder / "models" / "skeleton.json") << "{}";
    std::ofstream(folder / "models" / "goons" / "pops.json") << "{\"hat\": 1}";
    // The source may be a folder, and then the files below it count, those in subfolders too.
    const QString models = QString::fromStdString((folder / "models").native());
    const auto found = [&] { return PictureShelf(folder / "shelf", PAINTER).Find(KEY, models); };

    PictureShelf(folder / "shelf", PAINTER).Keep(KEY, models, Painted());
    EXPECT_TRUE(found());
    // Same path and same length, so only the content can give the change away.
    std::ofstream(folder / "models" / "goons" / "pops.json") << "{\"hat\": 2}";
    EXPECT_FALSE(found()) << "a changed file";
    // Kept again for the changed folder, so that the new file is the only difference left.
    PictureShelf(folder / "shelf", PAINTER).Keep(KEY, models, Painted());
    std::ofstream(folder / "models" / "goons" / "lump.json") << "{}";
    EXPECT_FALSE(found()) << "a new file";
}

TEST_F(PictureShelfTest, ADamagedEntryIsIgnoredAndReplaced) {
    // In order: empty, cut in half, one byte short, one bit flipped, one byte too long, and the
    // right length filled with 0xff.
    const std::function<void(QByteArray&)> damages[] = {
        [](QByteArray& bytes) { bytes.clear(); },
        [](QByteArray& bytes) { bytes.truncate(bytes.size() / 2); },
        [](QByteArray& bytes) { bytes.chop(1); },
        [](QByteArray& bytes) { bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1); },
        [](QByteArray& bytes) { bytes.append('x'); },
        [](QByteArray& bytes) { bytes = QByteArray(bytes.size(), '\xff'); },
    };
    for (size_t damage = 0; damage < std::size(damages); ++damage) {
        KeepOne();
        // Keeping the same key again reuses its one file, so the rounds do not pile up entries.
        ASSERT_EQ(Entries().size(), 1);
        QFile entry(QString::fromStdString(Entries().front().native()));
        ASSERT_TRUE(entry.open(QIODevice::ReadWrite));
        QByteArray bytes = entry.readAll();
        damages[damage](bytes);
        // Emptied first, or a shortened entry would keep the tail of the old bytes.
        entry.resize(0);
        entry.write(bytes);
        entry.close();

        EXPECT_FALSE(FoundLater(KEY)) << "damage " << damage;
        KeepOne();
        EXPECT_TRUE(FoundLater(KEY)) << "damage " << damage;
    }
}

TEST_F(PictureShelfTest, WithoutAFolderToWriteInNothingIsKept) {
    // A plain file with the shelf's name keeps the folder from being created, and Keep must pass
    // over that without throwing.
    std::ofstream(folder / "shelf") << "a file in the way";
    KeepOne();
    EXPECT_FALSE(FoundLater(KEY));
}

}  // namespace
}  // namespace engine
