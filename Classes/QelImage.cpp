/*
 * Builds a sprite; with a null parent it comes back placed but unattached.
 */
#include "QelImage.h"

eng::Sprite* QelImage::imageAdd(eng::Node* parent, const std::string& file, float x, float y) {
    eng::Sprite* s = eng::Sprite::create(file);
    s->setPosition(x, y);
    if (parent) parent->addChild(s);
    return s;
}
