// Check box, combo box, the file choosers of the kit and the path combo box.
// Every chooser runs through the modal seam; a handler plays the user.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "KitTestSupport.h"
#include "widgets/CCheckBox.h"
#include "widgets/CComboBox.h"
#include "widgets/CFileDialog.h"
#include "widgets/CModalSeam.h"
#include "widgets/CPathComboBox.h"

namespace {

// What the chooser looked like when it was shown.
struct Seen {
    QString title;
    // Absolute path, so that it compares directly with paths built from root.
    QString directory;
    QStringList nameFilters;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::Options options;
    // The name box as it stood before the handler picked anything, which is how a preselected name
    // can be seen.
    QString typedName;
};

// Gives each test a temporary directory with two text files and a picture subfolder, and a
// scripted user for the choosers. Answer queues a handler that first records the chooser's state
// in seen and then picks or cancels. It must be called before the code that opens the chooser,
// since that call blocks until the handler has run.
class FileChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CModalSeam::Clear();
        ASSERT_TRUE(dir.isValid());
        // Resolves symbolic links in the temporary path; otherwise a chooser reporting the
        // resolved path would not match the expected strings.
        root = QDir(dir.path()).canonicalPath();
        // Has to come before the loop, because opening a file for writing does not create its
        // folder.
        ASSERT_TRUE(QDir(root).mkpath("pictures"));
        for (const char* name : {"a.txt", "b.txt", "pictures/p.png"})
            Touch(name);
        // The current directory belongs to the whole process; tests change it, and TearDown puts
        // it back before the temporary directory is removed.
        oldCurrent = QDir::currentPath();
    }
    void TearDown() override
    {
        QDir::setCurrent(oldCurrent);
        EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
        CModalSeam::Clear();
    }
    void Touch(const QString& name)
    {
        QFile file(root + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    // The user looks at the chooser, then picks the given paths (or cancels
    // with an empty list) by typing them and pressing the chooser's accept.
    void Answer(const QStringList& picks, bool accept = true)
    {
        // picks and accept are copied because the handler runs after Answer has returned; this
        // must still be alive then, which the Clear in TearDown ensures.
        CModalSeam::PushHandler([this, picks, accept](QDialog* dialog) {
            auto* kit = qobject_cast<CFileDialog*>(dialog);
            // The kit dialog wraps a QFileDialog as a child widget; the caption is read from the
            // outer one and the settings from the inner one.
            auto* chooser = dialog ? dialog->findChild<QFileDialog*>() : nullptr;
            if (!kit || !chooser) {
                ADD_FAILURE() << "no kit file dialog";
                // Rejecting ends the blocked call, so a wrong dialog shows up as a test failure
                // and not as a hang.
                return QVariant(int(QDialog::Rejected));
            }
            // Recorded before any pick, since picking changes the directory and the name box.
            Seen s;
            s.title = kit->GetTitle();
            s.directory = chooser->directory().absolutePath();
            s.nameFilters = chooser->nameFilters();
            s.fileMode = chooser->fileMode();
            s.acceptMode = chooser->acceptMode();
            s.options = chooser->options();
            if (auto* edit = chooser->findChild<QLineEdit*>("fileNameEdit")) s.typedName = edit->text();
            seen.append(s);
            if (!accept) {
                chooser->reject();
                return QVariant(int(QDialog::Rejected));
            }
            // An accepting answer needs at least one path, as the branch for several reads
            // picks[0].
            if (picks.size() == 1) {
                chooser->selectFile(picks[0]);
            } else {
                QStringList quoted;
                // Several names go into one box, each in quotes: "a.txt" "b.txt". They carry no
                // folder, so all picks must lie in the folder of the first one.
                for (const QString& p : picks)
                    quoted << '"' + QFileInfo(p).fileName() + '"';
                chooser->setDirectory(QFileInfo(picks[0]).absolutePath());
                if (auto* edit = chooser->findChild<QLineEdit*>("fileNameEdit")) edit->setText(quoted.join(' '));
            }
            // accept is protected in QFileDialog, so it is called by name through the meta-object;
            // the direct connection finishes it before the result is read on the next line.
            QMetaObject::invokeMethod(chooser, "accept", Qt::DirectConnection);
            return QVariant(int(dialog->result()));
        });
    }

    QTemporaryDir dir;
    QString root;
    QString oldCurrent;
    // One entry per chooser shown, in order, so a second chooser in the same test is seen[1].
    QList<Seen> seen;
};

TEST(CComboBoxTest, ToolTipFollowsTheText)
{
    CComboBox box;
    box.addItems({"first entry", "a much longer second entry"});
    // Adding to an empty box makes the first entry current, so the tip is set without an explicit
    // selection.
    EXPECT_EQ(box.toolTip(), QString("first entry"));
    box.setCurrentIndex(1);
    EXPECT_EQ(box.toolTip(), QString("a much longer second entry"));
    box.setEditable(true);
    box.show();
    box.lineEdit()->clear();
    // Typing leaves the current index alone, so the tip has to follow the edited text as well as
    // the selection.
    QTest::keyClicks(box.lineEdit(), "typed");
    EXPECT_EQ(box.toolTip(), QString("typed"));
}

TEST(CCheckBoxTest, UsesTheKitIndicatorsAndStillToggles)
{
    CCheckBox box;
    EXPECT_TRUE(box.styleSheet().contains(":/images/public/CheckBox/uncheckbox.png"));
    EXPECT_TRUE(box.styleSheet().contains(":/images/public/CheckBox/checkbox.png"));
    // The style sheet merely names the path; loading the picture proves that the resource is
    // really built in.
    EXPECT_FALSE(QPixmap(":/images/public/CheckBox/checkbox.png").isNull());
    box.setText("check");
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Six pixels from the left edge, halfway down, lands on the indicator and not on the label.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box.height() / 2));
    EXPECT_TRUE(box.isChecked());
}

TEST_F(FileChooserTest, StartDirectory)
{
    // Makes root the base for the relative "pictures" and for the empty path.
    QDir::setCurrent(root);
    struct Case {
        QString dir, expected;
    };
    // An existing folder is used itself, in normalized form, and a file, existing or not, gives
    // its folder. When that folder is missing too, the expected result is root, which is here both
    // the current directory and the nearest existing parent.
    const QList<Case> cases = {
        {root + "/pictures", root + "/pictures"},
        {root + "/pictures/../pictures/", root + "/pictures"},
        {root + "/pictures/p.png", root + "/pictures"},
        {root + "/pictures/none.png", root + "/pictures"},
        {"pictures", root + "/pictures"},
        {root + "/missing/x.png", root},
        {"", root},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileDialog::StartDirectory(c.dir), c.expected) << c.dir.toStdString();
}

TEST_F(FileChooserTest, OpenChooserShowsCaptionDirectoryAndOptions)
{
    // Passed by pointer as the selected filter, both read and written by the chooser.
    QString filter = "Text (*.txt)";
    Answer({root + "/b.txt"});
    const QString chosen = CFileDialog::getOpenFileName(nullptr, "Pick one", root + "/a.txt", "Text (*.txt);;All (*)",
                                                        &filter, QFileDialog::Options());
    EXPECT_EQ(chosen, root + "/b.txt");
    EXPECT_EQ(filter, QString("Text (*.txt)"));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, QString("Pick one"));
    EXPECT_EQ(seen[0].directory, root);
    EXPECT_EQ(seen[0].nameFilters, (QStringList{"Text (*.txt)", "All (*)"}));
    EXPECT_EQ(seen[0].fileMode, QFileDialog::ExistingFile);
    // No options are passed in, so this flag and the next are added by the kit.
    EXPECT_TRUE(seen[0].options.testFlag(QFileDialog::ReadOnly));
    EXPECT_TRUE(seen[0].options.testFlag(QFileDialog::DontConfirmOverwrite));
}

TEST_F(FileChooserTest, CancelGivesNothingAndKeepsTheFilter)
{
    // The second filter of the list, so a cancel that reset the variable to the first one would be
    // noticed.
    QString filter = "All (*)";
    Answer({}, false);
    EXPECT_TRUE(CFileDialog::getOpenFileName(nullptr, "x", root, "Text (*.txt);;All (*)", &filter).isEmpty());
    EXPECT_EQ(filter, QString("All (*)"));
    Answer({}, false);
    EXPECT_TRUE(CFileDialog::getOpenFileNames(nullptr, "x", root, "All (*)").isEmpty());
    Answer({}, false);
    EXPECT_TRUE(CFileDialog::getExistingDirectory(nullptr, "x", root).isEmpty());
}

TEST_F(FileChooserTest, SaveChooserPreselectsTheName)
{
    Answer({root + "/new.cfg"});
    const QString chosen = CFileDialog::getSaveFileName(nullptr, "Save", root, "Config (*.cfg)", "proposed.cfg");
    EXPECT_EQ(chosen, root + "/new.cfg");
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].acceptMode, QFileDialog::AcceptSave);
    EXPECT_EQ(seen[0].fileMode, QFileDialog::AnyFile);
    // The proposal is what the user finds in the name box; the returned path is the later pick,
    // new.cfg.
    EXPECT_EQ(seen[0].typedName, QString("proposed.cfg"));
}

TEST_F(FileChooserTest, DirectoryAndSeveralFiles)
{
    Answer({root + "/pictures"});
    EXPECT_EQ(CFileDialog::getExistingDirectory(nullptr, "Dir", root), root + "/pictures");
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].fileMode, QFileDialog::Directory);
    EXPECT_TRUE(seen[0].options.testFlag(QFileDialog::ShowDirsOnly));
    // Either no filter or Qt's default one is accepted here.
    EXPECT_TRUE(seen[0].nameFilters.isEmpty() || seen[0].nameFilters == QStringList{"All Files (*)"});

    Answer({root + "/a.txt", root + "/b.txt"});
    const QStringList files = CFileDialog::getOpenFileNames(nullptr, "Files", root, "Text (*.txt)");
    EXPECT_EQ(files, (QStringList{root + "/a.txt", root + "/b.txt"}));
    EXPECT_EQ(seen[1].fileMode, QFileDialog::ExistingFiles);
}

TEST_F(FileChooserTest, OwnerDeletedWhileChoosingGivesNothing)
{
    // The user's window goes (closed and deleted) while its chooser is open.
    auto* window = new QWidget;
    // Becomes null when the window deletes its child, which the check after showPopup relies on.
    QPointer<CPathComboBox> pathBox = new CPathComboBox(window);
    pathBox->SetMode(CPathComboBox::OpenFile);
    pathBox->addItem(root + "/a.txt");
    // Reports Accepted although the owner is gone, so the calling code cannot rely on the dialog
    // result alone: after the modal call it must find out whether its objects still exist.
    CModalSeam::PushHandler([window](QDialog*) {
        delete window;
        return QVariant(int(QDialog::Accepted));
    });
    // The box is destroyed while its own showPopup is still running, so no member may be touched
    // after the chooser returns.
    pathBox->showPopup();
    EXPECT_TRUE(pathBox.isNull());

    auto* owner = new QWidget;
    CModalSeam::PushHandler([owner](QDialog*) {
        delete owner;
        return QVariant(int(QDialog::Accepted));
    });
    EXPECT_TRUE(CFileDialog::getOpenFileNames(owner, "Files", root, "Text (*.txt)").isEmpty());
}

TEST(CPathComboBoxSuffixTest, SuffixOfFilter)
{
    EXPECT_EQ(CPathComboBox::SuffixOfFilter("Bitmap (*.bmp)"), QString(".bmp"));
    // The first pattern decides; the later ones, even the malformed *jpeg, play no part.
    EXPECT_EQ(CPathComboBox::SuffixOfFilter("Image Files(*.png *.jpg *jpeg *.bmp)"), QString(".png"));
    EXPECT_EQ(CPathComboBox::SuffixOfFilter("*.cfg"), QString(".cfg"));
    EXPECT_EQ(CPathComboBox::SuffixOfFilter("All (*)"), QString());
    // A wildcard suffix counts as none, otherwise a saved file would get the literal ending ".*".
    EXPECT_EQ(CPathComboBox::SuffixOfFilter("All files (*.*)"), QString());
    EXPECT_EQ(CPathComboBox::SuffixOfFilter("no pattern"), QString());
    EXPECT_EQ(CPathComboBox::SuffixOfFilter(""), QString());
}

// Adds a shown path combo box to the chooser fixture. The base SetUp runs first because the tests
// build their paths from root, and TearDown destroys the box before the base checks the queue and
// clears it.
class CPathComboBoxTest : public FileChooserTest {
protected:
    void SetUp() override
    {
        FileChooserTest::SetUp();
        box = std::make_unique<CPathComboBox>();
        box->resize(240, 24);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    }
    void TearDown() override
    {
        box.reset();
        FileChooserTest::TearDown();
    }
    QStringList Entries() const
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }
    std::unique_ptr<CPathComboBox> box;
};

TEST_F(CPathComboBoxTest, OnlyTheArrowOpensTheChooser)
{
    box->SetMode(CPathComboBox::OpenFile);
    box->addItem(root + "/a.txt");
    // The queued answer serves as a detector: it stays at one while no chooser opens and drops to
    // zero when one does.
    Answer({}, false);
    QTest::mouseClick(box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 12));
    EXPECT_EQ(CModalSeam::PendingAnswers(), 1);  // a click on the text opened nothing
    // Eight pixels from the right edge, x = 232 at a width of 240, falls on the arrow.
    QTest::mouseClick(box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 8, 12));
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    EXPECT_EQ(Entries(), QStringList{root + "/a.txt"});  // cancelled: the old path stays
}

TEST_F(CPathComboBoxTest, OpenModeReplacesTheEntry)
{
    box->SetMode(CPathComboBox::OpenFile);
    box->SetCaption("Select File");
    box->SetFilter("Text (*.txt)");
    box->addItems({root + "/a.txt", "other"});
    QSignalSpy changed(box.get(), &QComboBox::currentIndexChanged);
    Answer({root + "/b.txt"});
    box->showPopup();
    // Both former entries go, including "other", which was not the current one.
    EXPECT_EQ(Entries(), QStringList{root + "/b.txt"});
    EXPECT_EQ(box->toolTip(), root + "/b.txt");
    // Asks for at least one signal, because clearing and refilling the box may emit several.
    EXPECT_FALSE(changed.isEmpty());
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, QString("Select File"));
    EXPECT_EQ(seen[0].directory, root);  // the current path's directory
    // A native dialog would have no child widgets for the handler to search and fill in.
    EXPECT_TRUE(seen[0].options.testFlag(QFileDialog::DontUseNativeDialog));
}

TEST_F(CPathComboBoxTest, EmptyBoxStartsInTheCurrentDirectory)
{
    QDir::setCurrent(root + "/pictures");
    Answer({}, false);
    box->showPopup();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].directory, root + "/pictures");
    // Cancelling adds no empty entry to a box that had none.
    EXPECT_EQ(box->count(), 0);
}

TEST_F(CPathComboBoxTest, SaveModeAppendsTheFilterSuffix)
{
    box->SetMode(CPathComboBox::SaveFile);
    box->SetFilter("Bitmap (*.bmp)");
    box->addItem(root + "/");
    // The pick has no suffix, so the first one of the filter is added: /a with "Bitmap (*.bmp)"
    // becomes /a.bmp.
    Answer({root + "/a"});
    box->showPopup();
    EXPECT_EQ(Entries(), QStringList{root + "/a.bmp"});
    EXPECT_EQ(box->toolTip(), root + "/a.bmp");
    EXPECT_EQ(seen.last().acceptMode, QFileDialog::AcceptSave);

    // A name that already ends in .bmp is kept and does not become a.bmp.bmp.
    Answer({root + "/a.bmp"});
    box->showPopup();
    EXPECT_EQ(Entries(), QStringList{root + "/a.bmp"});

    Answer({}, false);
    box->showPopup();
    EXPECT_EQ(Entries(), QStringList{root + "/a.bmp"});
}

TEST_F(CPathComboBoxTest, DirectoryModeEndsWithSlash)
{
    box->SetMode(CPathComboBox::ChooseDirectory);
    Answer({root + "/pictures"});
    box->showPopup();
    // The chooser returns the folder without a trailing slash; the box adds it to both the entry
    // and the tip.
    EXPECT_EQ(Entries(), QStringList{root + "/pictures/"});
    EXPECT_EQ(box->toolTip(), root + "/pictures/");
    // No caption was set, so this one comes with the directory mode.
    EXPECT_EQ(box->GetCaption(), QString("Select Directory"));
    EXPECT_EQ(seen.last().title, QString("Select Directory"));
    EXPECT_EQ(seen.last().directory, QDir::currentPath());  // an empty box starts from "."
}

TEST_F(CPathComboBoxTest, SeveralFilesModeLeavesTheToolTip)
{
    box->SetMode(CPathComboBox::OpenFiles);
    // A marker tip: several files have no single path to show, so this mode must leave it alone.
    box->setToolTip("old tip");
    Answer({root + "/a.txt", root + "/b.txt"});
    box->showPopup();
    EXPECT_EQ(Entries(), (QStringList{root + "/a.txt", root + "/b.txt"}));
    EXPECT_EQ(box->toolTip(), QString("old tip"));
}

TEST_F(CPathComboBoxTest, SpaceIsTakenOnlyWhenEditable)
{
    box->SetMode(CPathComboBox::OpenFile);
    box->setEditable(true);
    box->lineEdit()->setText("typed");
    box->setFocus();
    // Sent to the box and not to its line edit; the text must not gain a space.
    QTest::keyClick(box.get(), Qt::Key_Space);
    EXPECT_EQ(box->currentText(), QString("typed"));
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);

    box->setEditable(false);
    Answer({}, false);
    QTest::keyClick(box.get(), Qt::Key_Space);  // a plain box opens its chooser on Space
    EXPECT_EQ(seen.size(), 1);
}

}  // namespace
