#include "GameLayer.h"

#include <algorithm>

#include "DesignSpace.h"
#include "GoogleAnalytics.h"
#include "SceneTable.h"
#include "SharedState.h"
#include "ToolGrip.h"
#include "actions/Animate.h"
#include "actions/CallFunc.h"
#include "actions/CompositeActions.h"
#include "actions/IntervalActions.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "demoClass.h"
#include "director/Director.h"
#include "input/Touch.h"
#include "render/TextureCache.h"
#include "scene/ParticleSystem.h"

using namespace eng;

namespace {
// The tag of the action a pulse runs, so a later pulse or its stop finds it.
constexpr int kPulseTag = 0x9017;
// How long a burst of a system that would emit for ever goes on emitting.
constexpr float kLongestBurst = 3;
}  // namespace

bool GameLayer::initFrame(const char* analyticsScreen) {
    if (analyticsScreen) GoogleAnalytics::sendScreen(analyticsScreen);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    winSize = Director::getInstance()->getWinSize();
    // A 1536 x 2048 window gives 2 for both factors. Other proportions give unequal factors, which
    // stretch the layout to fill the window.
    sx = winSize.width / float(designspace::kWidth);
    sy = winSize.height * (1.0f / float(designspace::kHeight));
    return true;
}

GameLayer::Button GameLayer::addButton(const std::string& picture, Vec2 at, int z, Fit fit, MenuItem::Callback callback) {
    auto* item = MenuItemSprite::create(picture, picture, std::move(callback));
    applyFit(item, fit);
    Menu* menu = Menu::create({item});
    if (at == kParkedPoint) park(menu);
    else menu->setPosition(design(at));
    addChild(menu, z);
    return {menu, item};
}

void GameLayer::addBackButton() {
    const Button b = addButton("menu.png", {80, 940}, 120, Fit::mean(), [this](MenuItem*) { method_golevelscreen(); });
    backMenu = b.menu;
    backButton = b.item;
}

void GameLayer::addNextButton() {
    const Button b = addButton("level_next.png", {700, 940}, 120, Fit::mean(), [this](MenuItem*) { method_gonextscreen(); });
    nextMenu = b.menu;
    nextButton = b.item;
}

void GameLayer::applyMusicRule(MusicRule rule) {
    // With music at 1 both remaining rules resume. With music at 0 only ResumeOrPause acts, and
    // ResumeIfOn leaves the audio as it is.
    if (rule == MusicRule::None) return;
    if (music == 1) audio()->resumeBackgroundMusic();
    else if (music == 0 && rule == MusicRule::ResumeOrPause) audio()->pauseBackgroundMusic();
}

void GameLayer::quietPromotion() {
    demoClass::QelPromotion_ShowHomeScreenPopup(false);
    demoClass::QelPromotion_HideMoreButton();
}

void GameLayer::method_golevelscreen() { scenetable::open("char_selection"); }

void GameLayer::method_gonextscreen() {
    if (const char* next = scenetable::nextOf(className()); *next) scenetable::open(next);
}

void GameLayer::keyBackClicked() {
    // Opens the scene directly, so overriding method_golevelscreen does not change the back key.
    scenetable::open("char_selection");
    log("Tested OK");
}

AudioEngine* GameLayer::audio() { return Director::getInstance()->getAudio(); }

void GameLayer::dropUnusedTextures() { Director::getInstance()->getTextureCache()->removeUnused(); }

// ---- the toolbox ------------------------------------------------------------------------------

bool GameLayer::isParked(const Node* n) {
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 p = n->getPosition();
    return p.x < 0 || p.y < 0 || p.x > win.width || p.y > win.height;
}

void GameLayer::applyFit(Node* n, Fit fit) const {
    // With sx 2, sy 1.5 and factor 0.8, Mean gives 1.4 on both axes and keeps the picture's
    // proportions, while Axes gives 1.6 and 1.2.
    if (fit.kind == Fit::Mean) n->setScale(meanScale() * fit.factor);
    else n->setScale(sx * fit.factor, sy * fit.factor);
}

Sprite* GameLayer::addRow(const SpriteRow& row) {
    Sprite* s = Sprite::create(row.picture);
    // The two special places are compared before any scaling. Passed through design, the centre
    // marker would land just outside the bottom left corner.
    if (row.at == kWindowCentre) s->setPosition(windowCentre());
    else if (row.at == kParkedPoint) park(s);
    else s->setPosition(design(row.at));
    applyFit(s, row.fit);
    s->setVisible(row.shown);
    if (!(row.tint == Color3B{})) s->setColor(row.tint);
    if (row.opacity != 255) s->setOpacity(row.opacity);
    addChild(s, row.z);
    return s;
}

// ---- touches ------------------------------------------------------------------------------------

bool GameLayer::firstTouch(const TouchSet& touches) {
    // An empty set leaves lastTouch unchanged, and the caller then skips its hook.
    if (touches.empty()) return false;
    lastTouch = convertToNodeSpace(touches.front()->getLocation());
    return true;
}

void GameLayer::touchesBegan(const TouchSet& touches) {
    if (firstTouch(touches)) touchBegan(lastTouch);
}

// A finger that drives a gripped tool is the only one that moves it: the moves of the other
// fingers (which reach the layer in sets of their own) would drag the tool to them, and run its
// rule twice a frame.
void GameLayer::touchesMoved(const TouchSet& touches) {
    if (grip_ && grip_->drivesOtherThan(touches)) return;
    if (firstTouch(touches)) touchMoved(lastTouch);
}

void GameLayer::touchesEnded(const TouchSet& touches) {
    if (firstTouch(touches)) touchEnded(lastTouch);
}

void GameLayer::touchesCancelled(const TouchSet& touches) {
    if (firstTouch(touches)) touchCancelled(lastTouch);
}

void GameLayer::gripChosenTools(std::function<bool(Vec2)> onTool) {
    grip_ = ToolGrip::create(this, std::move(onTool));
    addChild(grip_);
}

// ---- pulses and celebrations ---------------------------------------------------------------------

void GameLayer::pulse(Node* n, float lo, float hi, float half) {
    stopPulse(n);  // lo and hi are of the build scale, not of a scale half-way through a pulse
    // A node built at scale 2 with lo 0.9 and hi 1.1 swings between 1.8 and 2.2. Read at 1.8 in
    // mid-pulse, the next swing would shrink to 1.62 and 1.98.
    const float x = n->getScaleX(), y = n->getScaleY();
    pulseBetween(n, {x * lo, y * lo}, {x * hi, y * hi}, half);
}

void GameLayer::pulseBetween(Node* n, Vec2 low, Vec2 high, float half) {
    stopPulse(n);
    // A pulsed node that nobody else holds any more was removed for good: let it go.
    std::erase_if(pulses_, [](const Pulse& p) { return p.node->refCount() == 1; });
    // Recorded after stopPulse has restored the resting scale, so repeated pulses do not drift.
    // The entry also holds a reference to the node until it is erased.
    pulses_.push_back({n, n->getScaleX(), n->getScaleY()});
    auto* loop = RepeatForever::create(
        Sequence::create({ScaleTo::create(half, low.x, low.y), ScaleTo::create(half, high.x, high.y)}));
    loop->setTag(kPulseTag);
    n->runAction(loop);
}

void GameLayer::stopPulse(Node* n) {
    auto it = std::find_if(pulses_.begin(), pulses_.end(), [n](const Pulse& p) { return p.node == n; });
    // A node without an entry keeps its scale, so calling this on one that never pulsed changes
    // nothing.
    if (it == pulses_.end()) return;
    n->stopActionByTag(kPulseTag);
    n->setScale(it->scaleX, it->scaleY);
    pulses_.erase(it);
}

// A node taken out of the scene stopped its pulse with its other actions.
bool GameLayer::isPulsing(const Node* n) const {
    // The parent is checked because an entry can outlast the node's removal from the scene.
    return n && n->getParent() &&
           std::any_of(pulses_.begin(), pulses_.end(), [n](const Pulse& p) { return p.node.get() == n; });
}

void GameLayer::celebrateCompletion(Node* button) {
    pulse(button, 0.9f, 1.0f);
    if (ParticleSystem* ps = burst("PhaseCompleteParticle.plist", {384, 512}, 5000)) ps->setScale(sx, sy);
}

void GameLayer::showFrames(Sprite* s, const char* firstPicture, Animation* frames) {
    s->setTexture(firstPicture);
    s->setVisible(true);
    s->runAction(Animate::create(frames));
}

ParticleSystem* GameLayer::burst(const char* plist, Vec2 at, int z) {
    ParticleSystem* ps = ParticleSystem::create(plist);
    // A system that could not be read has nothing to show and would never finish.
    if (!ps->isLoaded()) return nullptr;
    ps->setPosition(design(at));
    ps->setAutoRemoveOnFinish(true);
    if (ps->getDuration() == ParticleSystem::kEndless) {
        log("burst: '%s' emits for ever; it stops after %.0f s", plist, kLongestBurst);
        // The action runs on the system itself, so the captured pointer is valid when it fires.
        // Stopping ends only the emission; particles already out finish, and then the system
        // removes itself.
        ps->runAction(Sequence::create({DelayTime::create(kLongestBurst), CallFunc::create([ps] { ps->stopSystem(); })}));
    }
    addChild(ps, z);
    return ps;
}
