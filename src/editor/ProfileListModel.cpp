#include "editor/ProfileListModel.h"

#include "session/EditorState.h"

namespace zandrel {

ProfileListModel::ProfileListModel(const EditorState& editor, QObject* parent)
    : QAbstractListModel(parent), editor_(editor) {
    Follow();
}

void ProfileListModel::Follow() {
    if (revision_ == editor_.profileListRevision &&
        rows_ == static_cast<int>(editor_.profileList.size()))
        return;
    beginResetModel();
    revision_ = editor_.profileListRevision;
    rows_ = static_cast<int>(editor_.profileList.size());
    endResetModel();
}

int ProfileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant ProfileListModel::data(const QModelIndex& index, int role) const {
    // A list rebuilt since the last Follow() may be shorter: its rows are
    // drawn again once the view takes it up.
    const auto row = static_cast<std::size_t>(index.row());
    if (!index.isValid() || row >= editor_.profileList.size()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return QString::fromStdString(editor_.profileList[row]);
}

}  // namespace zandrel
