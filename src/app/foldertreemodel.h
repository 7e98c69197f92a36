// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemModel>
#include <QIcon>

#include <memory>

// The folder tree from "/", one column of folder names. A folder is listed on
// the spot when it is first opened (or when a path through it is asked for),
// so a folder that a dialog shows is in the tree, with its parents and their
// other folders, before the dialog appears, and no listing arrives later to
// push rows about under the pointer. Hidden folders are left out unless a
// path asked for goes through one.
class FolderTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The folder's full path, for a view's index.
    static constexpr int PathRole = Qt::UserRole + 1;

    explicit FolderTreeModel(QObject *parent = nullptr);
    ~FolderTreeModel() override;

    // The folder's index, listing the folders on the way to it; invalid when
    // the path is empty or names no folder.
    QModelIndex folderIndex(const QString &path);
    QString filePath(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    struct Node;

    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(const Node *node) const;
    // Lists the node's folders if that has not been done; a named folder that
    // the listing leaves out (a hidden one) is added in its sorted place.
    void list(Node *node, const QString &mustHave = {});
    void insertChild(Node *node, int row, const QString &name);

    std::unique_ptr<Node> m_top; // holds "/" as its only child
    QIcon m_folderIcon;
};
