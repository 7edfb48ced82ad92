/*
 * Builds a small form for turning an amount into a category's budget: a category list numbered
 * from 1, a name box that is enabled only for a new category, the amount box, and the months line
 * when the offer has one. The BudgetOffer decides which categories are new, checks the input and
 * applies it. The window only gathers the input, reports the outcome through the Prompter, tells
 * the frame through FrameSide and then closes its frame. categoryChosen must run once at the end
 * of construction so that the name box matches the first selection.
 */
#include "ui/calculators/UseAsBudget.h"

#include "core/planning/PlanningModel.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/FigureLabel.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/widgets/CellEditBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// As many characters as the budget sheet's edit boxes take.
constexpr int kUseBudgetBoxLimit = 26;

CellEditBox *useBudgetBox(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *box = new CellEditBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setFrame(true);
    box->setLimit(kUseBudgetBoxLimit);
    box->show();
    return box;
}
} // namespace

UseAsBudget::UseAsBudget(Prompter &prompter, PlanningModel &model, FrameSide side, const QString &amount,
                         QWidget *parent)
    : QWidget(parent), m_prompter(prompter), m_offer(model), m_model(model), m_side(std::move(side))
{
    // This check comes before any widget is made, so a window is never built with budgetApplied
    // unset; apply calls that slot with no test of its own.
    FrameSideCheck::require("UseAsBudget", m_side.missing());
    setObjectName(QStringLiteral("UseAsBudget"));
    setWindowTitle(QStringLiteral("Use as Budget"));
    setFont(Look::msSansSerifOrArial(false));

    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setAccessibleName(QStringLiteral("Category"));
    // The item index is the category minus 1: category 1 sits at index 0, so every lookup below
    // adds or subtracts 1.
    for (int category = 1; category <= PlanningModel::Categories; ++category)
        cboCategory->addItem(m_offer.choiceText(category));
    cboCategory->setMaxVisibleItems(25);

    txtName = useBudgetBox(this, QStringLiteral("txtName"), QStringLiteral("Name of the new category"));
    txtAmount = useBudgetBox(this, QStringLiteral("txtAmount"), QStringLiteral("Budget per month ($)"));
    txtAmount->setCellText(amount);
    txtAmount->setAlignment(Qt::AlignRight);

    auto *form = new QFormLayout;
    const auto addRow = [this, form](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow(QStringLiteral("&Category:"), cboCategory);
    addRow(QStringLiteral("&Name of a new category:"), txtName);
    addRow(QStringLiteral("&Budget per month ($):"), txtAmount);

    lblMonths = new QLabel(this);
    lblMonths->setObjectName(QStringLiteral("lblMonths"));
    FigureLabel::setRole(lblMonths, QStringLiteral("Applies in"));
    const QString months = m_offer.monthsText();
    // An empty text means there are no months to show, so the label is hidden and gets no row, and
    // the form keeps three rows.
    if (!months.isEmpty()) {
        FigureLabel::setText(lblMonths, months);
        form->addRow(QStringLiteral("Applies in:"), lblMonths);
    } else {
        lblMonths->hide();
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(QStringLiteral("OK: make it the category's budget"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAccessibleName(QStringLiteral("Cancel: change nothing"));
    for (QPushButton *button : {cmdOK, cmdCancel})
        button->setAutoDefault(true); // Enter presses the button that has the focus
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(cboCategory, qOverload<int>(&QComboBox::currentIndexChanged), this, &UseAsBudget::categoryChosen);
    connect(txtName, &CellEditBox::enterPressed, this, &UseAsBudget::apply);
    connect(txtAmount, &CellEditBox::enterPressed, this, &UseAsBudget::apply);
    connect(cmdOK, &QPushButton::clicked, this, &UseAsBudget::apply);
    // Cancel closes the enclosing frame found by ChildWindow::frameOf and leaves the offer
    // untouched.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { ChildWindow::frameOf(this)->close(); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape fires only while the focus is in this window or one of its children, and it goes
    // through the Cancel button so that both take one path.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, cmdCancel, &QPushButton::click);

    QWidget::setTabOrder(cboCategory, txtName);
    QWidget::setTabOrder(txtName, txtAmount);
    QWidget::setTabOrder(txtAmount, cmdOK);
    QWidget::setTabOrder(cmdOK, cmdCancel);

    // firstNew is a category number, so 1 is subtracted to get the index. categoryChosen is then
    // called by hand because setCurrentIndex emits nothing when the index is already 0, which it
    // is right after the items are added.
    cboCategory->setCurrentIndex(m_offer.firstNew() - 1);
    categoryChosen();
}

void UseAsBudget::categoryChosen()
{
    const int category = cboCategory->currentIndex() + 1;
    const bool fresh = m_offer.isNew(category);
    // The typed name is kept only while the box was enabled, that is while a new category was
    // shown. Example: type "Pets" under a new category, pick a named category (the box then shows
    // its name, disabled), then pick the new one again and "Pets" comes back.
    if (txtName->isEnabled())
        m_typedName = txtName->text();
    txtName->setEnabled(fresh);
    txtName->setCellText(fresh ? m_typedName : m_model.name(category));
}

void UseAsBudget::keyPressEvent(QKeyEvent *event)
{
    // Enter on the category list applies, as OK does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        apply();
        return;
    }
    QWidget::keyPressEvent(event);
}

void UseAsBudget::apply()
{
    const int category = cboCategory->currentIndex() + 1;
    // The offer checks and applies the amount and the name together; on failure nothing reaches
    // the frame.
    const BudgetOffer::Outcome outcome = m_offer.apply(category, txtAmount->text(), txtName->text());
    if (!outcome.applied) {
        m_prompter.tell(outcome.message, Prompter::appTitle(),
                        outcome.warning ? Prompter::Icon::Exclamation : Prompter::Icon::None);
        // Focus goes to the box the outcome blames, the name box when the name is missing and
        // otherwise the amount, with its text selected for retyping.
        CellEditBox *fix = outcome.nameMissing ? txtName : txtAmount;
        fix->setFocus();
        fix->selectAll();
        return;
    }
    // The frame hears of the change before any message is shown and before the frame closes.
    m_side.budgetApplied(category, outcome.budgetAboveZero);
    if (!outcome.message.isEmpty())
        m_prompter.tell(outcome.message);
    ChildWindow::frameOf(this)->close();
}

void UseAsBudget::closeEvent(QCloseEvent *event)
{
    // Emitted before the base handler runs, so listeners hear of the close whatever led to it.
    emit closed();
    QWidget::closeEvent(event);
}
