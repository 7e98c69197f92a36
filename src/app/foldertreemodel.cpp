// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/foldertreemodel.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>

#include <algorithm>
#include <vector>

// One folder: row is its position among its parent's children, which insertChild keeps current,
// and listed tells whether its directory has been read.
struct FolderTreeModel::Node
{
    QString name;
    QString path;
    Node *parent = nullptr;
    int row = 0;
    bool listed = false;
    std::vector<std::unique_ptr<Node>> children;
};

namespace {

// Case-insensitive first, with exact comparison as the tie-break, so "A" and "a" still get a fixed
// order: "A" first, as its code unit is lower.
bool nameBefore(const QString &a, const QString &b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

} // namespace

FolderTreeModel::FolderTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_top(std::make_unique<Node>())
    , m_folderIcon(QFileIconProvider().icon(QFileIconProvider::Folder))
{
    // The invisible top counts as listed, so no view fetches for it; "/" is its only child and the
    // tree's one root row.
    m_top->listed = true;
    auto root = std::make_unique<Node>();
    root->name = QStringLiteral("/");
    root->path = QStringLiteral("/");
    root->parent = m_top.get();
    m_top->children.push_back(std::move(root));
}

FolderTreeModel::~FolderTreeModel() = default;

FolderTreeModel::Node *FolderTreeModel::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_top.get();
}

QModelIndex FolderTreeModel::indexOf(const Node *node) const
{
    // The top maps to the invalid index, Qt's root, so the parent of "/" is invalid.
    if (!node || node == m_top.get())
        return {};
    return createIndex(node->row, 0, const_cast<Node *>(node));
}

QModelIndex FolderTreeModel::folderIndex(const QString &path)
{
    const QFileInfo info(path);
    // The path is made absolute and cleaned, so "." and ".." segments never have to match node
    // names.
    if (path.isEmpty() || !info.isDir())
        return {};
    Node *node = m_top->children.front().get();
    const QStringList parts
        = QDir::cleanPath(info.absoluteFilePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Each parent is listed with the next part as mustHave; for /home/u/.cfg, "/", home and u are
    // listed, and .cfg is inserted into u if the listing left it out.
    for (const QString &part : parts) {
        list(node, part);
        const auto found = std::find_if(node->children.begin(), node->children.end(),
                                        [&part](const auto &child) { return child->name == part; });
        if (found == node->children.end())
            return {};
        node = found->get();
    }
    return indexOf(node);
}

QString FolderTreeModel::filePath(const QModelIndex &index) const
{
    return index.isValid() ? nodeOf(index)->path : QString();
}

void FolderTreeModel::insertChild(Node *node, int row, const QString &name)
{
    auto child = std::make_unique<Node>();
    child->name = name;
    // "/" already ends with a slash, so its children get "/home", not "//home".
    child->path = node->path.endsWith(QLatin1Char('/')) ? node->path + name
                                                        : node->path + QLatin1Char('/') + name;
    child->parent = node;
    node->children.insert(node->children.begin() + row, std::move(child));
    // Every child from the insertion point on has shifted by one, so each stored row is
    // renumbered; indexes are made from these rows.
    for (int k = row; k < int(node->children.size()); ++k)
        node->children[k]->row = k;
}

void FolderTreeModel::list(Node *node, const QString &mustHave)
{
    if (!node->listed) {
        // Set before reading, so an empty or unreadable folder still counts as listed and is not
        // fetched again.
        node->listed = true;
        // Without QDir::Hidden the listing leaves hidden folders out; mustHave brings one back
        // when a path needs it.
        QStringList names = QDir(node->path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(names.begin(), names.end(), nameBefore);
        if (!names.isEmpty()) {
            // One insertion for the whole listing; an empty folder sends none, as beginInsertRows
            // needs first <= last.
            beginInsertRows(indexOf(node), 0, int(names.size()) - 1);
            for (int k = 0; k < names.size(); ++k)
                insertChild(node, k, names[k]);
            endInsertRows();
        }
    }
    if (mustHave.isEmpty())
        return;
    // The first child not ordered before mustHave: that folder when it is present, otherwise the
    // slot that keeps the children sorted.
    const auto place = std::lower_bound(
        node->children.begin(), node->children.end(), mustHave,
        [](const auto &child, const QString &name) { return nameBefore(child->name, name); });
    if (place != node->children.end() && (*place)->name == mustHave)
        return;
    // Only an existing folder is added; any other name leaves the tree unchanged.
    if (!QFileInfo(node->path + QLatin1Char('/') + mustHave).isDir())
        return;
    const int row = int(place - node->children.begin());
    beginInsertRows(indexOf(node), row, row);
    insertChild(node, row, mustHave);
    endInsertRows();
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    // Any column but 0, or a row outside the children, gives an invalid index; the index's
    // internal pointer carries the Node.
    if (column != 0 || row < 0 || row >= int(node->children.size()))
        return {};
    return createIndex(row, 0, node->children[row].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex &child) const
{
    return child.isValid() ? indexOf(nodeOf(child)->parent) : QModelIndex();
}

int FolderTreeModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children, as the tree-model convention expects.
    if (parent.column() > 0)
        return 0;
    return int(nodeOf(parent)->children.size());
}

int FolderTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant FolderTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Node *node = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
        return node->name;
    case Qt::ToolTipRole:
        return QDir::toNativeSeparators(node->path);
    case Qt::DecorationRole:
        return m_folderIcon;
    case PathRole:
        return node->path;
    default:
        return {};
    }
}

bool FolderTreeModel::hasChildren(const QModelIndex &parent) const
{
    // Until it is opened a folder is taken to hold folders; opening it tells.
    const Node *node = nodeOf(parent);
    return !node->listed || !node->children.empty();
}

bool FolderTreeModel::canFetchMore(const QModelIndex &parent) const
{
    // True only until the folder is listed; fetchMore lists it and inserts its rows, after which
    // this is false.
    return !nodeOf(parent)->listed;
}

void FolderTreeModel::fetchMore(const QModelIndex &parent)
{
    list(nodeOf(parent));
}
