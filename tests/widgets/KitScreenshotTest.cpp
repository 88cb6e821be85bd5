// An offscreen picture of a kit dialog holding a table and trees, kept as a test
// artifact for reviewing the look ($VISTREL_ARTIFACT_DIR, else <build>/artifacts).
#include "widgets/CBaseDialog.h"
#include "widgets/CTableView.h"
#include "widgets/CTreeView.h"
#include "widgets/TreeView.h"

#include "KitTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Builds four rows of five columns that show the different cell looks at once: checked and
// unchecked boxes, plain text, an operation cell and a current row.
void FillTable(CTableView* table)
{
    table->SetHeaderLabels({QStringLiteral("  Name"), QStringLiteral("Address"), QStringLiteral("Port"),
                            QStringLiteral("Outputs"), QStringLiteral("Operation")});
    table->SetHeaderCheckState(0, false);
    const char* names[] = {"Lobby decoder", "Hall decoder", "Control room", "Gate 3"};
    const char* addresses[] = {"192.168.1.20", "192.168.1.21", "10.0.8.4", "10.0.8.5"};
    for (int row = 0; row < 4; ++row) {
        // The row has to exist before the setters below can address it by its index.
        table->InsertRow();
        table->SetItemText(row, 0, QString::fromLatin1(names[row]));
        // Rows 0, 2 and 3 are checked and row 1 is not, so both box states are in the picture.
        table->SetItemCheckState(row, 0, row != 1);
        table->SetItemText(row, 1, QString::fromLatin1(addresses[row]));
        table->SetItemText(row, 2, QStringLiteral("8000"));
        // Gives 4, 6, 8 and 10 for the four rows.
        table->SetItemText(row, 3, QString::number(4 + 2 * row));
        table->SetItemIcon(row, 4, QStringLiteral("Config"), QIcon());
    }
    table->setColumnWidth(0, 150);
    table->setColumnWidth(1, 120);
    table->setColumnWidth(2, 60);
    table->setColumnWidth(3, 70);
    table->setCurrentIndex(table->GetModelIndex(2, 0));
}

// Builds two groups of two screens through the model interface. Rows are inserted first and filled
// afterwards, because setData needs a valid index.
void FillTree(CTreeView* tree)
{
    tree->SetHeaderLabels({QStringLiteral("Screens")});
    tree->SetDrawBranches(true);
    QAbstractItemModel* model = tree->model();
    for (int g = 0; g < 2; ++g) {
        model->insertRow(g);
        const QModelIndex group = model->index(g, 0);
        model->setData(group, g == 0 ? QStringLiteral("Wall A") : QStringLiteral("Wall B"));
        // Zero is Qt::Unchecked. Storing a check state, even this one, is what gives an item a
        // check box.
        model->setData(group, 0, Qt::CheckStateRole);
        // Adding children does not shift the group's own row, so the plain index in group stays
        // usable for the rest of the pass.
        model->insertRows(0, 2, group);
        for (int s = 0; s < 2; ++s) {
            const QModelIndex screen = model->index(s, 0, group);
            model->setData(screen, QStringLiteral("Screen %1-%2").arg(g + 1).arg(s + 1));
            model->setData(screen, 0, Qt::CheckStateRole);
        }
    }
    tree->SetItemCheckState(model->index(0, 0, model->index(0, 0)), true);
    // Makes Screen 1-2 current, next to the checked Screen 1-1.
    tree->setCurrentIndex(model->index(1, 0, model->index(0, 0)));
}

void FillStreams(QStandardItemModel* model, TreeView* tree)
{
    // A new pixmap has undefined content, so it is filled with transparency before the dot is
    // drawn.
    QPixmap online(10, 10);
    online.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is stored in the items; a pixmap
        // should not be copied while it is being painted on.
        QPainter painter(&online);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(60, 120, 200));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(1, 1, 8, 8);
    }
    for (int g = 0; g < 2; ++g) {
        auto* group = new QStandardItem(g == 0 ? QStringLiteral("Entrance") : QStringLiteral("Parking"));
        for (int s = 0; s < 3; ++s) {
            // Numbers run on across the groups: Entrance holds cameras 1 to 3 and Parking 4 to 6.
            auto* stream = new QStandardItem(QStringLiteral("Camera %1").arg(g * 3 + s + 1));
            // The third stream of each group, cameras 3 and 6, gets no pixmap, so the picture has
            // rows with and without the dot.
            if (s != 2) stream->setData(online, 152);
            group->appendRow(stream);
        }
        model->appendRow(group);
    }
    tree->setModel(model);
    // Collapsing and selecting come after setModel, since a view drops its expanded and current
    // state when it is given a model.
    tree->collapse(model->index(1, 0));
    tree->setCurrentIndex(model->index(1, 0, model->index(0, 0)));
}

TEST(KitScreenshotTest, DialogWithTableAndTrees)
{
    CBaseDialog dialog(nullptr, true, true, true, false, true);
    dialog.SetTitle(QStringLiteral("Decoder Management"));
    dialog.SetCloseBtnVisible(true);
    dialog.resize(760, 500);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    auto* table = new CTableView;
    FillTable(table);
    // The stretch factors 3 and 2 give the table about three fifths of the height and the trees
    // the rest.
    column->addWidget(table, 3);
    auto* row = new QHBoxLayout;
    auto* tree = new CTreeView;
    FillTree(tree);
    row->addWidget(tree);
    auto* streams = new TreeView;
    // A view does not own its model, so the model is made a child of the view and goes with it.
    auto* model = new QStandardItemModel(streams);
    FillStreams(model, streams);
    row->addWidget(streams);
    column->addLayout(row, 2);
    ASSERT_TRUE(dialog.SetCentralWidget(content));

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(50);
    const QImage image = dialog.grab().toImage();
    // A grab is measured in device pixels: at a ratio of 2 the 760 x 500 dialog gives an image of
    // 1520 x 1000.
    ASSERT_EQ(image.size(), dialog.size() * dialog.devicePixelRatio());

    const QString path = ArtifactDir() + QStringLiteral("/kitcore_dialog.png");
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path));

    // The title band carries the accent colour; the body is light.
    const QColor title = image.pixelColor(image.width() / 2, 6);
    // A grey has equal channels and fails this, while a blue such as (60, 120, 200) passes with a
    // difference of 140.
    EXPECT_GT(title.blue(), title.red() + 60);
    // Sampled 6 pixels in from the left edge at half height, where lightness runs from 0 to 255.
    const QColor body = image.pixelColor(6, image.height() / 2);
    EXPECT_GT(body.lightness(), 200);
}

}  // namespace
