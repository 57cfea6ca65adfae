#pragma once
#include <QAbstractListModel>

namespace zandrel {

struct EditorState;

// The entries of the profile list cmbConfig, read from the editor state when
// a row is drawn: a folder of many profiles is neither copied into the
// widget nor compared with it on every redraw.
class ProfileListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    ProfileListModel(const EditorState& editor, QObject* parent);

    // Takes up a rebuilt list; a list of the same revision is the one shown.
    void Follow();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    const EditorState& editor_;
    unsigned revision_ = 0;
    int rows_ = 0;
};

}  // namespace zandrel
