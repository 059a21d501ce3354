// One finger. Locations are in design points (origin bottom left); the view location is the
// window pixel the host reported (origin top left).
#pragma once
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace eng {

class Touch : public Ref {
public:
    static Touch* create(int id) { return autoreleased(new Touch(id)); }
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getLocationInView() const { return inView_; }
    void setTouchInfo(Vec2 location, Vec2 inView, bool first) {
        previous_ = first ? location : location_;
        if (first) start_ = location;
        location_ = location;
        inView_ = inView;
    }

private:
    explicit Touch(int id) : id_(id) {}
    int id_;
    Vec2 location_, previous_, start_, inView_;
};

using TouchSet = std::vector<Touch*>;

}  // namespace eng
