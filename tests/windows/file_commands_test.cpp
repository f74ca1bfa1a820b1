/*
 * Drives the open, save, copy and paste commands through the window's own keys, menus and dialogs,
 * and compares the canvas, the surface, the clipboard and the files with what is expected. The
 * answer to a dialog or message is queued on User first, and the key press or click that brings it
 * up follows. Tests of commands that fail or are cancelled take State before and after, and expect
 * no difference. Clipboard content from outside comes from a separate process, which has to live
 * until the paste is done.
 */
#include "tests/windows/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListView>
#include <QProcess>

#include <sys/inotify.h>
#include <unistd.h>

using namespace Testing;

namespace {

class FileCommandsTest : public WindowTest {
protected:
    /// All that a command which fails must leave alone.
    auto State() const
    {
        // The picture is compared by its handle as well as by the pixels shown, because a filter
        // changes what is shown while Copy still yields the unfiltered picture.
        return std::tuple(FromPicture(Window->Canvas->Image()), SurfaceNow(),
                          Window->Canvas->Picture().Handle(), Window->Canvas->geometry(),
                          Window->windowTitle());
    }

    /// Has another process own the clipboard, until the result goes.
    static std::unique_ptr<QProcess> Offer(const QString& type, const QString& path)
    {
        bool changed = false;
        // The connection ends with this object, so the lambda cannot run after the local flag it
        // refers to is gone.
        const QObject context;
        QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, &context,
                         [&] { changed = true; });
        auto xclip = std::make_unique<QProcess>();
        // With -quiet xclip stays in the foreground, so the process held here is the one that owns
        // the clipboard and ends with it.
        xclip->start("xclip", {"-quiet", "-selection", "clipboard", "-t", type, path});
        // Ownership changes some time after the start. Without the wait, a paste could still read
        // what the previous owner offered.
        EXPECT_TRUE(QTest::qWaitFor([&] { return changed; }));
        return xclip;
    }

    /// Expects a file dialog that offers `types` and starts at `current`, and cancels it.
    void ExpectTypes(const QStringList& types, const QString& current)
    {
        // Captured by value, since the dialog opens only after this method has returned.
        User.Add([=](QDialog& dialog) {
            const auto* list = dialog.findChild<QComboBox*>("fileTypeCombo");
            ASSERT_EQ(list->count(), types.size());
            for (int i = 0; i < list->count(); ++i) {
                EXPECT_EQ(list->itemText(i).trimmed(), types[i]);
            }
            EXPECT_EQ(list->currentText().trimmed(), current);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    }
};

TEST_F(FileCommandsTest, OpenReplacesAndCentresThePictureButKeepsTheCaption)
{
    Click("调整(&A)", "反色");
    const QString caption = Window->windowTitle();
    const QString path = Folder.filePath("我的 照片.gif");
    // The prefix writes a BMP under a name that ends in .gif, so a loader that went by the
    // extension would take it for the wrong format.
    Magick({"rose:", "bmp:" + path});
    Open(path);

    EXPECT_EQ(Shown(), DecodedByMagick("rose:"));
    EXPECT_EQ(SurfaceNow(), Shown());
    // The rose is 70 pixels wide, which puts its left edge at (850 - 70) / 2 = 390.
    EXPECT_EQ(Window->Canvas->Left(), (850 - 70) / 2);
    EXPECT_EQ(Window->windowTitle(), caption);
}

TEST_F(FileCommandsTest, TheOpenDialogListsItsTypesInAnyLetterCaseAndReadsNoFile)
{
    for (const char* name : {"IMG_1.JPG", "a.bmp", "b.gif", "c.png"}) {
        WriteFile(Folder.filePath(name), "");
    }
    const QString unknown = Folder.filePath("d.unknown");
    WriteFile(unknown, "Dear diary");
    // Non-blocking, so that the read at the end returns -1 at once when the file was never opened,
    // instead of waiting for an event.
    const int watcher = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watcher, qPrintable(unknown), IN_OPEN), 0);

    User.Add([&](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).setDirectory(Folder.path());
        const auto* view = dialog.findChild<QListView*>("listView");
        const auto listed = [&] {
            QStringList names;
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                names << view->model()->index(row, 0, view->rootIndex()).data().toString();
            }
            // Sorting makes the order independent of the dialog's own. Capitals come before small
            // letters, hence IMG_1.JPG first.
            names.sort();
            return names;
        };
        // The dialog fills its list in the background, so the names are polled until they match.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return listed() == QStringList{"IMG_1.JPG", "a.bmp", "b.gif"};
        }));
        dialog.reject();
    });
    PressCtrl(Qt::Key_O);

    inotify_event opened{};
    EXPECT_EQ(read(watcher, &opened, sizeof opened), -1);
    close(watcher);
}

TEST_F(FileCommandsTest, SaveWritesWhatIsShownInTheChosenTypeUnderTheTypedName)
{
    Open(DecodedByMagick("rose:"));
    Click("调整(&A)", "反色");
    const auto before = State();

    // The first three names contradict their type's extension or have none, so the chosen type
    // alone must decide the format and the typed name must stay as it is. INFINITY asks for exact
    // colours from PNG and BMP, while JPEG and GIF may lose some.
    const std::vector<std::tuple<const char*, const char*, const char*, double>> cases{
        {"Png Images", "a.jpg", "PNG", INFINITY},
        {"BMP Images", "b", "BMP3?", INFINITY},
        {"JPG Images", "c 图.png", "JPEG", 20},
        {"Gif Images", "d.gif", "GIF", 30},
    };
    for (const auto& [type, name, format, leastPsnr] : cases) {
        User.AddFile(Folder.filePath(name), type);
        PressCtrl(Qt::Key_S);
        EXPECT_TRUE(Matches(Identify(Folder.filePath(name), "%m"), format));
        EXPECT_GE(Psnr(DecodedByMagick(Folder.filePath(name)), Shown()), leastPsnr) << type;
    }
    // This low JPEG quality is why 20 decibels are enough for that case above.
    EXPECT_EQ(Identify(Folder.filePath("c 图.png"), "%Q"), "10");
    EXPECT_EQ(State(), before);
}

TEST_F(FileCommandsTest, TheChosenPositionCarriesOverAndCancellingDoesNothing)
{
    const QString path = Folder.filePath("rose.jpg");
    Magick({"rose:", path});
    ExpectTypes({"All Suppported Images", "BMP Images", "JPG Images", "Gif Images"},
                "All Suppported Images");
    PressCtrl(Qt::Key_O);
    User.AddFile(path, "JPG Images");
    PressCtrl(Qt::Key_O);
    Click("调整(&A)", "反色");
    const auto before = State();
    const QByteArray file = ReadFile(path);

    // The position is carried over, not the type: JPG is the third entry of the open dialog, and
    // the third entry here is Png.
    ExpectTypes({"BMP Images", "JPG Images", "Png Images", "Gif Images"}, "Png Images");
    PressCtrl(Qt::Key_S);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(ReadFile(path), file);
}

TEST_F(FileCommandsTest, FailuresAreReportedAndLoseNothing)
{
    // GIF stores its width in 16 bits, at most 65,535, so a picture 66,000 wide can be opened but
    // not saved as one.
    Open(RandomPicture(66'000, 1));
    Click("调整(&A)", "反色");
    const auto before = State();
    // The tag in the name must turn up literally in the messages, which it would not if they were
    // shown as rich text.
    const QString path = Folder.filePath("<b>notes.gif");
    WriteFile(path, "precious");

    User.AddFile(path);
    User.AddMessage("无法打开.*<b>notes.gif.*这不是.*");
    PressCtrl(Qt::Key_O);

    User.AddFile(path, "Gif Images");
    // Replacing is confirmed before the save fails, so the old content survives only if the file
    // is not emptied before the new content is ready.
    User.AddMessage(".*notes.gif.*替换.*", "是");
    User.AddMessage("无法保存.*<b>notes.gif.*");
    PressCtrl(Qt::Key_S);

    EXPECT_EQ(State(), before);
    EXPECT_EQ(ReadFile(path), "precious");
}

TEST_F(FileCommandsTest, CopyTakesTheUnfilteredPictureAndPasteBringsItBack)
{
    const Picture start = Shown();
    // Inverting first makes the shown picture differ from the opened one, so the copy reveals
    // which of the two it took.
    Click("调整(&A)", "反色");
    PressCtrl(Qt::Key_C);
    EXPECT_EQ(FromImage(QApplication::clipboard()->image()), start);

    PressCtrl(Qt::Key_V);
    EXPECT_EQ(Shown(), start);
    EXPECT_EQ(SurfaceNow(), start);
}

TEST_F(FileCommandsTest, PasteLaysTransparencyOverWhiteAndRefusesWhatItCannotShow)
{
    const QString path = Folder.filePath("offered");
    QImage glass(2, 1, QImage::Format_ARGB32);
    glass.setPixel(0, 0, qRgba(0, 0, 0, 0));
    // An alpha of 51 is a fifth of 255. Over white, green becomes 0.8 * 255 = 204 and blue 0.2 *
    // 100 + 204 = 224, while red stays 255.
    glass.setPixel(1, 0, qRgba(255, 0, 100, 51));
    glass.save(path, "png");
    auto owner = Offer("image/png", path);
    PressCtrl(Qt::Key_V);
    EXPECT_EQ(Shown(), (Picture{2, 1, {qRgb(255, 255, 255), qRgb(255, 204, 224)}}));
    const auto before = State();

    // Text is passed over silently, so no message is queued for this paste.
    owner = Offer("text/plain", path);
    PressCtrl(Qt::Key_V);

    // One column more than the 131,072 that the size limit allows.
    ToPicture(RandomPicture(131'073, 1)).Handle()->Appearance.save(path, "png");
    owner = Offer("image/png", path);
    User.AddMessage("无法粘贴.*太大.*");
    PressCtrl(Qt::Key_V);

    WriteFile(path, "no picture");
    owner = Offer("image/png", path);
    User.AddMessage("无法粘贴.*损坏.*");
    PressCtrl(Qt::Key_V);
    EXPECT_EQ(State(), before);
}

TEST_F(FileCommandsTest, AnIconIsShownButNeitherFilteredNorCopied)
{
    const QString path = Folder.filePath("rose.ico");
    Magick({"rose:", path});
    Open(path);
    QApplication::clipboard()->setText("precious");

    Click("调整(&A)", "反色");
    PressCtrl(Qt::Key_C);
    User.Add([](QDialog& dialog) { dialog.close(); });
    Click("GDIP滤镜", "色阶");

    EXPECT_EQ(Shown(), DecodedByMagick("rose:"));
    // The surface stays empty for an icon, which leaves the filters nothing to work on.
    EXPECT_EQ(SurfaceNow(), Picture());
    EXPECT_EQ(QApplication::clipboard()->text(), "precious");
}

#ifndef __SANITIZE_ADDRESS__
TEST_F(FileCommandsTest, ALackOfMemoryIsReportedAndLosesNothing)
{
    // The picture takes 192 MB. Half of that, 96 MB, cannot hold it at all, and one and a half
    // times, 288 MB, holds the picture but not a surface of the same size beside it.
    constexpr rlim_t pictureBytes = 8000 * 6000 * 4;
    const QString path = Folder.filePath("large.jpg");
    QImage large(8000, 6000, QImage::Format_RGB32);
    large.fill(Qt::red);
    large.save(path);
    Click("调整(&A)", "反色");
    const auto before = State();

    // First there is no room for the picture, and then none for the surface.
    for (const rlim_t spare : {pictureBytes / 2, pictureBytes * 3 / 2}) {
        User.AddFile(path);
        User.AddMessage("内存不足.*");
        const auto limit = ScopedLimit::SpareMemory(spare);
        PressCtrl(Qt::Key_O);
        EXPECT_EQ(State(), before);
    }

    // Without a limit the same file opens, so the failures above came from the memory and left the
    // window usable.
    Open(path);
    const auto opened = State();
    // The limit that follows is a temporary of the whole expression, so it lasts until the click
    // returns and is gone when the states are compared.
    User.AddMessage("内存不足.*");
    (ScopedLimit::SpareMemory(pictureBytes / 2), Click("调整(&A)", "反色"));
    EXPECT_EQ(State(), opened);
}
#endif

} // namespace
