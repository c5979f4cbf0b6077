/*
 * Moves a simulated finger and checks what the drag handler reports. The fixture loads a turned
 * camera and the handler's template, then subscribes to its events: begin, end and idle are
 * appended to _heard in order, while _direction keeps the latest steering vector. The tests switch
 * input on and off with Toggle in the middle of gestures and compare the whole list.
 */
#include "match/input/drag_handler.h"

#include "match/pitch_types.h"
#include "support/engine_test.h"
#include "support/player_hand.h"

namespace quendrix::match {
namespace {

using engine::Vec3;
using testing::ElementsAre;

class DragHandlerTest : public support::EngineTest {
protected:
    DragHandlerTest() {
        AddPitchTypes(Types());
        // Turned by 90 degrees, so that steering in screen axes and in world axes gives different
        // vectors.
        Load("{rotation: [45, 90, 0], Camera: {}}");
        engine::Template("scenes/drag_input").Instantiate();
        DragHandler::DragBegin().Subscribe(this, [this] { _heard.emplace_back("begin"); });
        DragHandler::DragEnd().Subscribe(this, [this] { _heard.emplace_back("end"); });
        DragHandler::BecameIdle().Subscribe(this, [this] { _heard.emplace_back("idle"); });
        DragHandler::DragInProgress().Subscribe(this, [this](Vec3 world, Vec3 /*screen*/) { _direction = world; });
        RunFrames();
    }

    static DragHandler& Handler() { return *DragHandler::Instance(); }

    support::PlayerHand _hand{[this] { RunFrames(); }};
    std::vector<std::string> _heard;
    Vec3 _direction{0};
};

TEST_F(DragHandlerTest, AWobbleIsIgnoredAndADragSteersAsTheCameraSeesItInTheSameFrame) {
    Handler().Toggle(true);
    _hand.PressAt({200, 300});
    _hand.MoveBy({15, 0}, 3);
    EXPECT_THAT(_heard, ElementsAre());
    EXPECT_EQ(_direction, Vec3(0));

    _hand.MoveBy({25, 0});
    EXPECT_THAT(_heard, ElementsAre("begin"));
    // The drag is measured from the press, 15 + 25 = 40, and the camera's turn maps right on the
    // screen to -z in the world.
    EXPECT_LT(glm::distance(_direction, Vec3(0, 0, -40)), 0.01F);
    _hand.Release();
    EXPECT_THAT(_heard, ElementsAre("begin", "end"));
}

TEST_F(DragHandlerTest, ADragThatIsHeldBeginsAgainWhenInputComesBackAndEndsInSilenceWhileItIsOff) {
    Handler().Toggle(true);
    _hand.PressAt({200, 300});
    _hand.MoveBy({0, 50}, 2);
    Handler().Toggle(false);
    RunFor(1);
    Handler().Toggle(true);
    RunFor(1);
    EXPECT_THAT(_heard, ElementsAre("begin", "begin"));

    Handler().Toggle(false);
    // Let go while input is off, the drag leaves neither an end nor a new begin when input
    // returns.
    _hand.Release();
    Handler().Toggle(true);
    RunFor(1);
    EXPECT_THAT(_heard, ElementsAre("begin", "begin"));
}

TEST_F(DragHandlerTest, ADragBegunWhileInputIsOffBeginsOnceWhenItComesOn) {
    Handler().Toggle(true);
    _hand.PressAt({200, 300});
    _hand.MoveBy({0, 50}, 2);
    _hand.Release();
    Handler().Toggle(false);

    _hand.PressAt({200, 300});
    _hand.MoveBy({0, 50}, 2);
    Handler().Toggle(true);
    // Cleared so that the next check can pass only on a value sent while the finger rests.
    _direction = Vec3(0);
    RunFrames();
    EXPECT_NE(_direction, Vec3(0)) << "a finger held still steers at once";
    _hand.MoveBy({10, 0}, 2);
    _hand.Release();
    EXPECT_THAT(_heard, ElementsAre("begin", "end", "begin", "end"));
}

TEST_F(DragHandlerTest, BecomesIdleFiveSecondsAfterTheLastDrag) {
    Handler().Toggle(true);
    Handler().SetActivityTracking(true);
    RunFor(4);
    _hand.PressAt({200, 300});
    _hand.MoveBy({0, 50}, 2);
    // A timer of five seconds that ran from the start or from the press would have fired during
    // this hold. Counted from the release, 4.9 s is still silent and 5.1 s is not.
    RunFor(6);
    _hand.Release();
    RunFor(4.9);
    EXPECT_THAT(_heard, ElementsAre("begin", "end"));
    RunFor(0.2);
    EXPECT_THAT(_heard, ElementsAre("begin", "end", "idle"));
}

} // namespace
} // namespace quendrix::match
