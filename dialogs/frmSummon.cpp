#include "dialogs/frmSummon.h"

#include "dialogs/frmFight.h"
#include "engine/DataPaths.h"
#include "engine/GlobalVariables.h"
#include "engine/ListFiles.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FitCaption.h"
#include "platform/forms/Label.h"
#include "platform/forms/Twips.h"
#include "resources/Resources.h"

#include <QListWidget>

namespace wm {
namespace {

// The list keeps its one chosen item until the user chooses another: a click on the empty
// part below the items, or a Ctrl+click on the chosen item, leaves the choice as it is.
class ChoiceList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // A list taking the focus marks its first row current, which the style draws much like a
    // chosen row while Summon stays grey; with nothing chosen no row is marked. The arrow keys
    // still start at the first row.
    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        if (selectedItems().isEmpty())
            setCurrentIndex(QModelIndex());
    }

    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override
    {
        const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
        if (!index.isValid() || command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
            return QItemSelectionModel::NoUpdate;
        return command;
    }
};

} // namespace

frmSummon::frmSummon()
{
    setFrame(Frame::FixedSingle);
    setClientTwips(5760, 6255);
    centreOnScreen();
    setPicture(QPixmap(QString::fromLatin1(resource::dialogBackground)));
    setProgramIcon();

    lstSummonable = new ChoiceList(this);
    lstSummonable->setObjectName(QStringLiteral("lstSummonable"));
    lstSummonable->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSummonable->setLayoutMode(QListView::Batched);
    lstSummonable->setFont(lydianFont(14.25));
    setForeColor(lstSummonable, vbColor(0x00FFFFFF));
    setBackColorOf(lstSummonable, vbColor(0x00000000));
    setTwipsGeometry(lstSummonable, 240, 600, 5295, 4545);

    lblSummonable = new Label(this, QStringLiteral("lblSummonable"));
    lblSummonable->setText(QStringLiteral("SPIRITS UNDER YOUR CONTROL"));
    lblSummonable->setFont(lydianFont(14.25));
    setForeColor(lblSummonable, vbColor(0x0000FF00));
    setBackColorOf(lblSummonable, vbColor(0x00400040));
    setTwipsGeometry(lblSummonable, 360, 120, 3855, 375);

    cmdSummon = new CommandButton(this, QStringLiteral("cmdSummon"), QStringLiteral("Summon Spirit"));
    cmdSummon->setEnabled(false);
    setTwipsGeometry(cmdSummon, 600, 5520, 1215, 495);

    cmdCancel = new CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    setTwipsGeometry(cmdCancel, 3960, 5520, 1215, 495);

    for (QWidget* captioned : std::initializer_list<QWidget*>{lblSummonable, cmdSummon, cmdCancel})
        fitCaption(captioned);

    setTabOrder(lstSummonable, cmdSummon);
    setTabOrder(cmdSummon, cmdCancel);
    lstSummonable->setFocus();

    // Selection changes by mouse and keyboard alike; the focus landing on the list marks an
    // item current without selecting it, and is no choice.
    connect(lstSummonable, &QListWidget::itemSelectionChanged, this, &frmSummon::lstSummonable_Click);
    connect(cmdSummon, &QPushButton::clicked, this, &frmSummon::cmdSummon_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSummon::cmdCancel_Click);
}

void frmSummon::Form_Load()
{
    summonRecords = readListEntries(summonListFile);
    QStringList names;
    names.reserve(summonRecords.size());
    for (const QString& entry : std::as_const(summonRecords))
        names.append(getSpiritName(entry));
    // In one batch: item by item, a long list would take time in its square.
    lstSummonable->addItems(names);
    summonRecords.append(listEnd);
}

void frmSummon::Form_Activate()
{
    if (noSpirit)
        hide();
}

void frmSummon::lstSummonable_Click()
{
    const QList<QListWidgetItem*> chosen = lstSummonable->selectedItems();
    if (chosen.isEmpty())
        return;
    cmdSummon->setEnabled(true);
    selectedSummonName = chosen.first()->text();
}

void frmSummon::cmdSummon_Click()
{
    const QList<QListWidgetItem*> chosen = lstSummonable->selectedItems();
    if (chosen.isEmpty())
        return;
    const int position = lstSummonable->row(chosen.first());

    hide();
    spiritSummoned = true;
    // A fight dialog not loaded yet loads here, before the spirit changes, and so keeps the
    // name of the spirit that was present before the summon.
    frmFight::get().cmdFight->setEnabled(false);
    spirit.description = getSpiritDescription(summonRecords.at(position));
    spirit.name = selectedSummonName;
}

void frmSummon::cmdCancel_Click()
{
    unload();
}

} // namespace wm
