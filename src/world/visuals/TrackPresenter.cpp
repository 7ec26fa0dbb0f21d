/*
 * Grid changes are only noted as they arrive, and the late frame turns them into rails in one
 * pass. Pieces whose node has left go back to the pool, new nodes get a pooled visual, and then
 * every piece is turned to match its node. Nodes are held weakly, so each pass looks them up
 * again.
 */
#include "world/visuals/TrackPresenter.h"

#include "world/level/GridCreator.h"
#include "world/track/TrackNode.h"
#include "world/visuals/TrackNodeVisual.h"

namespace sawline {

namespace {

// Null once the node has left the grid.
const TrackNode* InPlace(const std::weak_ptr<TrackNode>& reference)
{
    const std::shared_ptr<TrackNode> node = reference.lock();
    return node && node->grid.GetGridObject(node->coords) == node.get() ? node.get() : nullptr;
}

} // namespace

void TrackPresenter::OnCreate()
{
    gridCreator->Grid().OnGridObjectChanged.Subscribe(*this, &TrackPresenter::NoteChange);
}

void TrackPresenter::NoteChange(GridObject& previous, GridObject& current)
{
    if (auto* node = As<TrackNode>(&current))
        newNodes.push_back(Share(*node));
    hasChanged |= As<TrackNode>(&previous) || As<TrackNode>(&current);
}

void TrackPresenter::OnLateFrame()
{
    if (!std::exchange(hasChanged, false))
        return;
    // Removal comes first. It leaves only pieces with a node in place, which the unchecked
    // dereference below relies on, and LayNewPieces can then tell whether any rail survived.
    PutAwayRemovedPieces();
    LayNewPieces();
    for (const Piece& piece : pieces)
        piece.visual->SyncDirectionWithVisual(*InPlace(piece.node));
}

void TrackPresenter::PutAwayRemovedPieces()
{
    std::erase_if(pieces, [](const Piece& piece) {
        if (InPlace(piece.node))
            return false;
        piece.visual->Hide();
        TrackNodeVisualPool::Instance()->Add(*piece.visual);
        return true;
    });
}

void TrackPresenter::LayNewPieces()
{
    const bool isGrowing = !pieces.empty();
    // A node placed and replaced within the same frame fails the check and gets no rail.
    for (const std::weak_ptr<TrackNode>& reference : newNodes) {
        if (const TrackNode* node = InPlace(reference)) {
            TrackNodeVisual& visual = TrackNodeVisualPool::Instance()->Get();
            visual.Setup(*node, TrackNodeVisual::VisualType::Straight);
            visual.Show(isGrowing);
            pieces.push_back({reference, visual});
        }
    }
    newNodes.clear();
}

} // namespace sawline
