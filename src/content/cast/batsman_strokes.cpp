/*
 * Turns the point where a ball is met into the batsman's keyed poses for a drive, a pull or a cut.
 * Each shot lays an arc through the ball, hangs the contact pose from where that arc puts the
 * hands, and derives the later poses from contact. The downswing is blended from back-lift and
 * contact, so both must be filled in before it is made. The poses are then timed between two
 * stances and handed to a sequence, which is sampled for body and bat together.
 */
#include "content/cast/batsman_strokes.h"

#include <algorithm>
#include <cmath>

#include "content/figures/bat.h"

namespace content::batsman {

using namespace engine;

namespace {

// Measured along the bat from midway between the two hands, which is the point that the arc works
// out from the ball.
constexpr float kHandsToSweetSpot = kSweetSpotOnBat - (kTopHandOnBat + kBottomHandOnBat) / 2;

/// The poses that make a stroke what it is. The rest follow from these and the stance.
struct Shape {
  BattingPose backLift;
  BattingPose downswing;
  BattingPose contact;
  BattingPose extension;
  BattingPose finish;
};

/// The plane that the bat sweeps, given by where it points and faces as it meets the ball.
struct Arc {
  // The face need only be roughly right: its part along the blade is taken out, leaving the two at
  // right angles. It must not be parallel to the blade, or nothing is left to normalise.
  Arc(Vec3 ball, Vec3 bladeAtContact, Vec3 faceAtContact)
      : blade(Normalised(bladeAtContact)),
        face(Normalised(faceAtContact - blade * glm::dot(faceAtContact, blade))),
        hands(ball - blade * kHandsToSweetSpot) {}

  /// The bat `degrees` past contact, held at `at`.
  BatHold Hold(float degrees, Vec3 at) const {
    // Negative degrees are before contact. At 0 this is the contact hold; at 90 the blade points
    // where the face did, and the face points back along the old blade.
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return BatHold::Along(at, blade * cosine + face * sine, face * cosine - blade * sine);
  }

  // Members are initialised in this order, and both the face and the hands are worked out from the
  // finished blade, so it has to stay first.
  Vec3 blade;
  Vec3 face;
  Vec3 hands;
};

/// 0 at `from`, rising to 1 at `to`.
float Ramp(float value, float from, float to) { return Clamp01((value - from) / (to - from)); }

Vec3 Heading(float turn) { return AboutAxis(kUp, turn) * kForward; }

/// Upright and coiled, the hands by the back shoulder and the toe of the bat to the sky.
BattingPose BackLift(Vec3 handsFromHips, Vec3 blade) {
  BattingPose pose = Stance();
  Pose& body = pose.body;
  body.hips += Vec3(0.02f, 0.02f, -0.02f);
  body.pelvis = {.turn = 86, .bow = 14};
  body.chest = {.turn = 92, .bow = 20, .tilt = -8};
  body.head = {.turn = 16, .bow = 4, .tilt = 5};
  body.leftFoot.heel = 14;
  body.leftHand.elbowOut = 20;
  body.rightHand.elbowOut = 10;
  // The hands are placed from the hips as already shifted above, so the two move together.
  pose.bat = BatHold::Along(body.hips + handsFromHips, blade, {1, -0.3f, -0.2f});
  return pose;
}

/// Most of the way from the back-lift to contact, the feet already planted. The bat is `degrees`
/// along its arc, less the share `cocked` by which the wrists still hold it in the back-lift.
BattingPose Downswing(const Shape& shape, float degrees, float cocked, const Arc& arc,
                      Vec3 handsBulge) {
  BattingPose pose = Between(shape.backLift, shape.contact, 0.6f);
  // The hips run ahead of the rest of the body, 0.8 of the way to contact against 0.6.
  pose.body.hips = Lerp(shape.backLift.body.hips, shape.contact.body.hips, 0.8f);
  pose.body.leftFoot.at = shape.contact.body.leftFoot.at;
  pose.body.rightFoot.at = shape.contact.body.rightFoot.at;
  // The bulge pushes the hands off the straight line between back-lift and contact. The blend
  // supplies only their place here; the rotation comes from the arc.
  pose.bat = arc.Hold(degrees, pose.bat.hands + handsBulge);
  pose.bat.rotation = Nlerp(pose.bat.rotation, shape.backLift.bat.rotation, cocked);
  return pose;
}

Shape Drive(Vec3 ball) {
  // The wider or higher the ball, the more the bat slants out to it.
  const float high = Ramp(ball.y, 0.45f, 1.35f);
  // The greater of two slants wins, one for width and one for height. At x = 0.625 width asks for
  // 27.5 degrees; at y = 0.9 `high` is 0.5 and height asks for 78 * 0.5 * 0.7 = 27.3.
  const float slant = glm::radians(
      std::max(Lerp(7.0f, 48.0f, Ramp(ball.x, 0.15f, 1.1f)), 78 * high * (0.4f + 0.6f * high)));
  const float aim = std::clamp(ball.x * 45, -35.0f, 40.0f);
  // The slight backward lean of the blade leaves the hands ahead of the sweet spot at contact.
  const Arc arc(ball, {std::sin(slant), -std::cos(slant), -0.14f}, Heading(aim));

  Shape shape;
  shape.backLift = BackLift({0.36f, 0.30f, -0.20f}, {0.3f, 0.8f, -0.6f});

  const float upright = Ramp(arc.hands.y, 0.75f, 1.35f);
  // The limits run downwards, so this grows as the hands drop: 0 at 0.85, 0.6 at 0.7 and 1 from
  // 0.6 down.
  const float stooping = Ramp(arc.hands.y, 0.85f, 0.6f);
  Pose& body = shape.contact.body;
  // The body is placed from the hands and not the other way round, so moving the ball moves the
  // hips and, through them, the feet.
  body.hips = {arc.hands.x - Lerp(0.44f, 0.34f, upright),
               Lerp(0.76f, 0.92f, upright) - 0.1f * stooping,
               arc.hands.z - Lerp(0.44f, 0.26f, Ramp(aim, 10, 40))};
  body.pelvis = {.turn = 58 + aim * 0.4f, .bow = Lerp(20.0f, 8.0f, upright)};
  body.chest = {
      .turn = 56 + aim * 0.4f, .bow = Lerp(34.0f, 12.0f, upright) + 6 * stooping, .tilt = -10};
  body.head = {.turn = 12 + aim * 0.4f, .bow = Lerp(24.0f, 8.0f, upright), .tilt = 6};
  body.leftFoot = {
      .at = {body.hips.x + 0.10f + aim * 0.004f, 0, std::max(body.hips.z + 0.36f, 0.25f)},
      .turn = 32 + aim * 0.5f};
  const Vec3 backFoot = Stance().body.rightFoot.at;
  // The back foot stays where the stance has it unless the hips have gone too far from it; then it
  // is dragged just enough to stay within these limits.
  body.rightFoot = {.at = {std::clamp(backFoot.x, body.hips.x - 0.35f, body.hips.x + 0.2f), 0,
                           std::clamp(backFoot.z, body.hips.z - 0.62f, body.hips.z - 0.2f)},
                    .turn = 72,
                    .heel = 32};
  body.leftHand.elbowOut = 65;
  shape.contact.bat = arc.Hold(0, arc.hands);
  // Reads the back-lift and the whole contact pose, so it has to come after both.
  shape.downswing = Downswing(shape, -70, 0.25f, arc, {0.07f, -0.06f, -0.04f});

  shape.extension.body = body;
  // `body` still refers to the contact pose, so the bow is taken from there and not from the copy
  // being changed.
  shape.extension.body.chest = {.turn = 38 + aim * 0.5f, .bow = body.chest.bow - 8, .tilt = 2};
  shape.extension.body.rightFoot.heel = 40;
  shape.extension.body.leftHand.elbowOut = 50;
  shape.extension.bat = arc.Hold(72, body.hips + Heading(aim * 0.6f + 24) * 0.66f + kUp * 0.36f);

  // The extension is copied first and the reference is bound to the copy, so the changes below
  // leave the extension as it was.
  Pose& finish = shape.finish.body = shape.extension.body;
  finish.hips += Vec3(0.01f, 0.04f, 0.04f);
  finish.pelvis = {.turn = 36 + aim * 0.4f, .bow = 8};
  finish.chest = {.turn = 4 + aim * 0.5f, .bow = 8, .tilt = 8};
  finish.head = {.turn = aim * 0.7f, .bow = -2};
  finish.rightFoot.heel = 52;
  finish.leftHand.elbowOut = 25;
  finish.rightHand.elbowOut = 20;
  // Place, blade and face are all turned by half the aim, so the finish swings round as one piece
  // with the direction of the shot.
  const Quat toShot = AboutAxis(kUp, aim * 0.5f);
  shape.finish.bat =
      BatHold::Along(finish.hips + toShot * Vec3(-0.27f, 0.66f, 0.34f),
                     toShot * Vec3(-0.35f, 0.75f, -0.55f), toShot * Vec3(-0.3f, -0.5f, -1));
  return shape;
}

Shape Pull(Vec3 ball) {
  // A low ball is swept, from down on the back knee.
  const float low = Ramp(ball.y, 1.05f, 0.25f);
  const float bearing = Lerp(28.0f, 75.0f, Ramp(ball.x, -0.2f, 0.9f));
  // The blade tips from slightly above level for a high ball to well below it for a low one: at y
  // = 0.85 the upward part is halfway, -0.295.
  const Arc arc(ball, Heading(bearing) + kUp * Lerp(0.16f, -0.75f, Ramp(ball.y, 1.45f, 0.25f)),
                Heading(bearing - 90) + kUp * 0.3f * low);

  Shape shape;
  shape.backLift = BackLift({0.33f, 0.44f, -0.24f}, {0.1f, 0.95f, -0.35f});

  Pose& body = shape.contact.body;
  body.hips = arc.hands - Heading(bearing + 4) * Lerp(0.52f, 0.58f, low);
  // Replaces the height that came with the hands, so only the sideways and forward place of the
  // hips follows them.
  body.hips.y = Lerp(0.92f, 0.62f, low);
  body.pelvis = {.turn = bearing + 2, .bow = Lerp(6.0f, 18.0f, low)};
  body.chest = {.turn = bearing - 2, .bow = Lerp(10.0f, 34.0f, low), .tilt = 8};
  body.head = {.turn = bearing * 0.3f, .bow = Lerp(4.0f, 20.0f, low)};
  const Vec3 under{body.hips.x, 0, body.hips.z};
  body.leftFoot = {.at = under + Vec3(-0.20f + 0.2f * low, 0, 0.26f + 0.16f * low), .turn = 8};
  // For a low ball the back foot slides further behind and its heel rises from 12 to 52, which
  // brings the knee down.
  body.rightFoot = {.at = under + Vec3(0.16f - 0.1f * low, 0, -0.20f - 0.32f * low),
                    .turn = 55,
                    .heel = 12 + 40 * low};
  body.leftHand.elbowOut = 20;
  shape.contact.bat = arc.Hold(0, arc.hands);
  shape.downswing = Downswing(shape, -82, 0.25f, arc, {0.14f, 0, -0.04f});

  Pose& through = shape.extension.body = body;
  through.pelvis.turn = 2;
  through.chest = {.turn = -20, .bow = body.chest.bow * 0.6f, .tilt = 6};
  through.head.turn = -12;
  through.rightFoot.turn = 30;
  through.rightFoot.heel += 16;
  // Adding the bearing cancels it out: leaving tilt aside, the blade ends near heading -48 whether
  // it met the ball at 28, after turning 76, or at 75, after turning 123.
  shape.extension.bat = arc.Hold(bearing + 48, body.hips + Heading(-26) * 0.58f + kUp * 0.38f);

  Pose& finish = shape.finish.body = through;
  finish.hips += Vec3(-0.04f, 0.02f, 0.02f);
  finish.pelvis = {.turn = -22, .bow = 4};
  finish.chest = {.turn = -58, .bow = 4, .tilt = 6};
  finish.head = {.turn = -42, .bow = -6};
  finish.leftFoot.turn = -16;
  finish.rightFoot.turn = 5;
  finish.rightFoot.heel = 48;
  finish.rightHand.elbowOut = 25;
  shape.finish.bat =
      BatHold::Along(finish.hips + Vec3(-0.40f, 0.54f, -0.08f), {0.05f, 0.6f, -0.8f}, {1, 0, 0});
  return shape;
}

Shape Cut(Vec3 ball) {
  const float low = Ramp(ball.y, 1.2f, 0.25f);
  // The bearing is fixed, unlike the pull's; a wider ball is reached by moving the hips along with
  // the hands. The face is squared to the tilted blade by the arc.
  const Arc arc(ball, Heading(78) + kUp * Lerp(0.18f, -0.95f, Ramp(ball.y, 1.45f, 0.25f)),
                {0, -0.15f, 1});

  Shape shape;
  shape.backLift = BackLift({0.30f, 0.50f, -0.24f}, {-0.15f, 0.95f, -0.3f});
  // This extra coil must be set before the downswing is made, since that blends from the
  // back-lift.
  shape.backLift.body.chest.turn = 102;
  shape.backLift.body.head.turn = 24;

  Pose& body = shape.contact.body;
  body.hips = {arc.hands.x - Lerp(0.58f, 0.60f, low), Lerp(0.91f, 0.72f, low), arc.hands.z - 0.10f};
  body.pelvis = {.turn = 86, .bow = Lerp(10.0f, 24.0f, low)};
  body.chest = {.turn = 80, .bow = Lerp(14.0f, 42.0f, low), .tilt = 4};
  body.head = {.turn = 42, .bow = Lerp(6.0f, 24.0f, low), .tilt = 6};
  const Vec3 under{body.hips.x, 0, body.hips.z};
  body.leftFoot = {.at = under + Vec3(-0.14f, 0, 0.36f), .turn = 58, .heel = 22};
  body.rightFoot = {.at = under + Vec3(0.20f, 0, -0.22f), .turn = 98};
  body.leftHand.elbowOut = 25;
  shape.contact.bat = arc.Hold(0, arc.hands);
  // The wrists hold back a larger share here than in the other two strokes, 0.4 against 0.25, so
  // the blade comes through later.
  shape.downswing = Downswing(shape, -70, 0.4f, arc, {0.06f, 0.04f, -0.12f});

  Pose& through = shape.extension.body = body;
  through.pelvis.turn = 72;
  through.chest = {.turn = 50, .bow = body.chest.bow * 0.8f};
  through.head.turn = 55;
  shape.extension.bat =
      arc.Hold(68, body.hips + Heading(42) * 0.64f + kUp * Lerp(0.34f, 0.2f, low));

  Pose& finish = shape.finish.body = through;
  finish.hips.y += 0.03f;
  finish.pelvis = {.turn = 58, .bow = 8};
  finish.chest = {.turn = 24, .bow = 10, .tilt = 4};
  finish.head = {.turn = 62, .bow = 2};
  finish.rightHand.elbowOut = 25;
  shape.finish.bat = BatHold::Along(finish.hips + Vec3(-0.06f, 0.50f, 0.44f),
                                    {-0.75f, 0.62f, -0.1f}, {-0.1f, 0, -1});
  return shape;
}

/// Stepping back to his mark, the bat lowered in front of him on its way to the ground.
BattingPose Returning(const BattingPose& finish) {
  BattingPose pose = Between(finish, Stance(), 0.55f);
  pose.body.hips.y += 0.04f;
  // Only the front foot is in the air; the back one is already on its mark, so he steps with one
  // foot at a time.
  pose.body.leftFoot.at.y = 0.07f;
  pose.body.rightFoot = Stance().body.rightFoot;
  pose.body.chest.bow = 14;
  const Vec3 ahead = Heading(pose.body.chest.turn - 20);
  pose.bat = BatHold::Along(pose.body.hips + ahead * 0.44f + kUp * 0.12f,
                            ahead + Vec3(0, -0.35f, 0), {-0.5f, 1, 0});
  return pose;
}

/// A sequence knows nothing of bats, so the bat travels as the left hand.
KeyPose Key(float time, const BattingPose& pose) {
  KeyPose key{time, pose.body};
  // The elbow is kept, but place and grip become the bat's. Reading a stroke back depends on the
  // grip being set, so poses must go into the sequence through here.
  key.pose.leftHand = {
      .at = pose.bat.hands, .elbowOut = pose.body.leftHand.elbowOut, .grip = pose.bat.rotation};
  return key;
}

std::vector<KeyPose> KeysOf(const Shape& shape) {
  BattingPose pickUp = Between(Stance(), shape.backLift, 0.5f);
  pickUp.bat =
      BatHold::Along(pickUp.bat.hands + Vec3(0.05f, -0.04f, 0), {0.4f, -0.2f, -1}, {0.6f, -1, 0});

  // Whichever foot has far to go is lifted on its way.
  BattingPose stride = Between(shape.backLift, shape.downswing, 0.45f);
  // The bat turns less than the body has moved, 0.2 against 0.45, so it lags behind the stride.
  stride.bat.rotation = Nlerp(shape.backLift.bat.rotation, shape.downswing.bat.rotation, 0.2f);
  for (Foot Pose::*foot : {&Pose::leftFoot, &Pose::rightFoot}) {
    // The lift is a fifth of the distance, at most 0.08: a step of 0.25 lifts 0.05, and anything
    // from 0.4 up reaches the cap. A foot that stays put is not lifted.
    const float step = glm::distance((shape.backLift.body.*foot).at, (shape.contact.body.*foot).at);
    (stride.body.*foot).at.y = std::min(step * 0.2f, 0.08f);
  }

  BattingPose relaxed = shape.finish;
  relaxed.body.hips.y += 0.02f;
  relaxed.bat.hands.y -= 0.04f;

  // The times must keep rising, so the in-between keys are worked out from their neighbours'
  // moments. Stance at both ends lets the stroke start from and return to rest.
  return {Key(0, Stance()),
          Key(Stroke::kBackLift * 0.55f, pickUp),
          Key(Stroke::kBackLift, shape.backLift),
          Key((Stroke::kBackLift + Stroke::kDownswing) / 2, stride),
          Key(Stroke::kDownswing, shape.downswing),
          Key(Stroke::kContact, shape.contact),
          Key(Stroke::kExtension, shape.extension),
          Key(Stroke::kFinish, shape.finish),
          Key(Stroke::kRelax, relaxed),
          Key((Stroke::kRelax + Stroke::kLength) / 2, Returning(shape.finish)),
          Key(Stroke::kLength, Stance())};
}

}  // namespace

// All the shaping happens here, once; a ball met elsewhere needs a new stroke. A kind that is
// neither drive nor pull is shaped as a cut.
Stroke::Stroke(Kind kind, Vec3 ball)
    : keys_(KeysOf(kind == Kind::Drive  ? Drive(ball)
                   : kind == Kind::Pull ? Pull(ball)
                                        : Cut(ball))) {}

BattingPose Stroke::At(float seconds) const {
  const Pose pose = keys_.At(seconds);
  // Undoes the packing of the keys: the left hand's place and grip are the bat's hold.
  return {pose, {pose.leftHand.at, *pose.leftHand.grip}};
}

}  // namespace content::batsman
