/*
 * Shows one image file, scaled into a label, whose path comes from the path box or from files
 * dropped on the dialog. Both ways meet in the box: a drop calls SetPicturePath, which refills it,
 * and the change of its current index runs OnComboBoxChanged, which loads and draws the picture.
 * The box and the label therefore follow the same path.
 */
#include "widgets/SnapShotDialog.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QSpacerItem>

#include "widgets/CPathComboBox.h"
#include "widgets/PublicControlFunc.h"

SnapShotDialog::SnapShotDialog(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true)
{
    resize(800, 600);
    SetTitle(tr("Snapshot"));
    SetCloseBtnVisible(true);

    auto* pLayout = new QGridLayout(GetCentralFrame());
    m_pPathBox = new CPathComboBox(GetCentralFrame());
    m_pPathBox->setObjectName(QStringLiteral("m_pPathBox"));
    m_pPathBox->setMinimumWidth(280);
    m_pPathBox->SetMode(CPathComboBox::OpenFile);
    m_pPathBox->SetCaption(tr("Select File"));
    m_pPathBox->SetFilter(QStringLiteral("Image Files(*.png *.jpg *jpeg *.bmp)"));
    pLayout->addWidget(m_pPathBox, 0, 0);
    pLayout->addItem(new QSpacerItem(305, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);

    pImageLabel = new QLabel(GetCentralFrame());
    pImageLabel->setObjectName(QStringLiteral("pImageLabel"));
    pImageLabel->setAlignment(Qt::AlignCenter);
    pImageLabel->setAcceptDrops(true);
    pLayout->addWidget(pImageLabel, 1, 0, 1, 2);

    setAcceptDrops(true);
    connect(m_pPathBox, &QComboBox::currentIndexChanged, this,
            [this](int iIndex) { OnComboBoxChanged(m_pPathBox->itemText(iIndex)); });
}

SnapShotDialog::~SnapShotDialog() = default;

void SnapShotDialog::SetPicturePath(const QString& strPath)
{
    // Adding to an emptied box makes the new item current, and that change of index loads the
    // picture. The same path given twice is thus read again.
    m_pPathBox->clear();
    m_pPathBox->addItem(strPath);
}

void SnapShotDialog::OnComboBoxChanged(QString strPath)
{
    // clear() reports index -1, whose text is empty; the old picture stays until the next path
    // arrives.
    if (strPath.isEmpty()) return;
    const QImage image(strPath);
    if (image.isNull()) {
        pImageLabel->clear();
        return;
    }
    // Each side is capped on its own: 1000 x 300 in a label of 780 x 500 becomes 780 x 300.
    const int iWidth = qMin(image.width(), pImageLabel->width());
    const int iHeight = qMin(image.height(), pImageLabel->height());
    pImageLabel->setPixmap(
        QPixmap::fromImage(image.scaled(iWidth, iHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

bool SnapShotDialog::event(QEvent* e)
{
    if (e->type() == QEvent::DragEnter) {
        auto* pEnter = static_cast<QDragEnterEvent*>(e);
        if (!PublicControlFunc::GetLocalFiles(pEnter->mimeData()).isEmpty()) {
            pEnter->acceptProposedAction();
            return true;
        }
    } else if (e->type() == QEvent::Drop) {
        auto* pDrop = static_cast<QDropEvent*>(e);
        const QStringList files = PublicControlFunc::GetLocalFiles(pDrop->mimeData());
        // Each file replaces the one before, so the last of several stays.
        for (const QString& strFile : files)
            SetPicturePath(strFile);
        pDrop->acceptProposedAction();
        return true;
    }
    return CBaseDialog::event(e);
}
