// Touch dispatch. Targeted handlers go first, in priority order (lower first; equal
// priorities in order of registration): each may claim a touch in touchBegan and then gets
// that touch's moves and end; a swallowing handler that claims a touch removes it from the set.
// Then every set-based handler (layers) gets the touches nobody swallowed, in priority order.
//
// Handlers added or removed while a dispatch runs take effect when it is over; a removed
// handler gets nothing more. The dispatcher does not own its delegates.
#pragma once
#include <vector>

#include "input/TouchDelegate.h"

namespace eng {

class TouchDispatcher {
public:
    void addTargeted(TargetedTouchDelegate* d, int priority, bool swallows);
    void addStandard(StandardTouchDelegate* d, int priority);
    void remove(const void* delegate);
    void removeAll();
    bool isRegistered(const void* delegate) const;

    void touchesBegan(const TouchSet& touches);
    void touchesMoved(const TouchSet& touches);
    void touchesEnded(const TouchSet& touches);
    void touchesCancelled(const TouchSet& touches);

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        int priority = 0;
        bool swallows = false;
        std::vector<Touch*> claimed;
        bool removed = false;
        const void* key() const {
            return targeted ? static_cast<const void*>(targeted) : static_cast<const void*>(standard);
        }
    };
    void dispatch(const TouchSet& touches, Phase phase);
    void dispatchTargeted(TouchSet& remaining, Phase phase);
    void applyPending();
    static void insertSorted(std::vector<Handler>& list, Handler h);

    std::vector<Handler> targeted_, standard_, pendingAdd_;
    std::vector<const void*> pendingRemove_;
    int dispatching_ = 0;
};

}  // namespace eng
