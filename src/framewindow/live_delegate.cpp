/*
 * Supplies the editors for the tables: a line editor when there are no choices, otherwise a combo
 * box of the choices, which may also take typed text. Each editor commits as soon as it changes:
 * the line on every keystroke the user makes, the list on every change of its current text. The
 * model therefore sees an edit before the editor closes. setEditorData and setModelData each skip
 * writing a text that has not changed, so these early commits do not loop back into the editor or
 * repeat model changes.
 */
#include "framewindow/live_delegate.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

namespace tarvel::framewindow {

LiveDelegate::LiveDelegate(QStringList choices, bool editable, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_choices(std::move(choices))
    , m_editable(editable)
{ }

QWidget *LiveDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const
{
    // The column header names the editor for screen readers.
    const QString name = index.model()->headerData(index.column(), Qt::Horizontal).toString();
    if (m_choices.isEmpty()) {
        auto *line = new QLineEdit(parent);
        line->setAccessibleName(name);
        // Typed where the figure stands.
        if (const QVariant alignment = index.data(Qt::TextAlignmentRole); alignment.isValid())
            line->setAlignment(Qt::Alignment(alignment.toInt()));
        // textEdited fires only for user edits, not for setText, so text written by setEditorData
        // is not committed again.
        connect(line, &QLineEdit::textEdited, this,
                [this, line] { Q_EMIT const_cast<LiveDelegate *>(this)->commitData(line); });
        return line;
    }
    auto *list = new QComboBox(parent);
    list->setAccessibleName(name);
    list->addItems(m_choices);
    list->setEditable(m_editable);
    if (m_editable) {
        // Typed text is not added to the list; the completer pops up the entries that contain it,
        // ignoring case.
        list->setInsertPolicy(QComboBox::NoInsert);
        list->completer()->setCompletionMode(QCompleter::PopupCompletion);
        list->completer()->setFilterMode(Qt::MatchContains);
        list->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    }
    connect(list, &QComboBox::currentTextChanged, this,
            [this, list] { Q_EMIT const_cast<LiveDelegate *>(this)->commitData(list); });
    return list;
}

void LiveDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // Setting the same text again would move the cursor while the user is typing.
        if (line->text() != text)
            line->setText(text);
    } else if (auto *list = qobject_cast<QComboBox *>(editor)) {
        // Signals are blocked so that showing the model's text does not commit it straight back.
        const QSignalBlocker quiet(list);
        // When no entry matches, an editable list shows the text as typed, and a fixed list keeps
        // its current entry.
        const int found = list->findText(text);
        if (found >= 0)
            list->setCurrentIndex(found);
        else if (m_editable)
            list->setEditText(text);
    }
}

void LiveDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    QString text;
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        text = line->text();
    else if (auto *list = qobject_cast<QComboBox *>(editor))
        text = list->currentText();
    // The model is written only when the text differs, so committing an unchanged text causes no
    // item change.
    if (model->data(index, Qt::EditRole).toString() != text)
        model->setData(index, text, Qt::EditRole);
}

} // namespace tarvel::framewindow
