/*
 * Checks keyframe curves and the easing curves built from them by evaluating them at chosen times
 * and comparing with numbers worked out by hand. The first three tests build AnimationCurve
 * objects directly. The others go through Easing, whose getters hand out shared curves, while its
 * create and generate functions return curves by value and its underscore functions are plain
 * formulas that can be sampled into keys.
 */
#include "shell/tween/animation_curve.h"
#include "shell/tween/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw {
namespace {

TEST(AnimationCurveTest, FollowsTheHermiteSegmentOfItsNeighbouringKeys) {
    // A Keyframe lists time, value, in tangent and out tangent. The segment uses the first key's
    // out tangent 2 and the second key's in tangent -1; the two outer tangents do not enter the
    // sum.
    const AnimationCurve curve({Keyframe{0.0f, 1.0f, 0.0f, 2.0f}, Keyframe{2.0f, 3.0f, -1.0f, 0.0f}});
    // h = 2, s = 0.25, basis weights 0.84375, 0.140625, 0.15625, -0.046875:
    // 0.84375 * 1 + 0.140625 * 2 * 2 + 0.15625 * 3 + -0.046875 * 2 * -1.
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 1.96875f);
    EXPECT_EQ(curve.evaluate(0.0f), 1.0f);
    EXPECT_EQ(curve.evaluate(2.0f), 3.0f);
}

TEST(AnimationCurveTest, HoldsItsEndValuesOutsideItsKeysAndIsZeroWhenEmpty) {
    const AnimationCurve curve({Keyframe{0.0f, 0.5f, 1.0f, 1.0f}, Keyframe{1.0f, 2.0f, 1.0f, 1.0f}});
    EXPECT_EQ(curve.evaluate(-3.0f), 0.5f);
    EXPECT_EQ(curve.evaluate(7.0f), 2.0f);
    EXPECT_EQ(AnimationCurve().evaluate(0.3f), 0.0f);
}

TEST(AnimationCurveTest, SmoothingGivesAnInnerKeyTheMeanOfItsTwoSegmentSlopes) {
    // The segment slopes are 2 / 1 and 0.5 / 1, so both tangents of the middle key become 1.25.
    AnimationCurve curve({Keyframe{0.0f, 0.0f}, Keyframe{1.0f, 2.0f}, Keyframe{2.0f, 2.5f}});
    curve.smoothTangents(1, 0.0f);
    EXPECT_FLOAT_EQ(curve.keys()[1].inTangent, (2.0f + 0.5f) / 2.0f);
    EXPECT_FLOAT_EQ(curve.keys()[1].outTangent, (2.0f + 0.5f) / 2.0f);
}

TEST(EasingTest, TheLinearCurveIsTheIdentityOnZeroToOne) {
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(Easing::Linear()->evaluate(t), t, 1e-6f);
}

TEST(EasingTest, CurvesAreSharedAndANumberOutsideTheTableGivesTheLinearCurve) {
    // These compare the curve handles rather than the keys, so a getter that built a fresh curve
    // on each call would fail here.
    EXPECT_EQ(Easing::EaseOut(), Easing::get(Easing::EasingFunction::EaseOut));
    EXPECT_EQ(Easing::EaseElasticIn(), Easing::getGenerated(Easing::EasingFunctionGenerated::EaseElasticIn));
    EXPECT_EQ(Easing::get(static_cast<Easing::EasingFunction>(5)), Easing::Linear());
    EXPECT_EQ(Easing::get(static_cast<Easing::EasingFunction>(12)), Easing::Linear());
}

TEST(EasingTest, SimpleCurvesRunFromZeroToOneWithTheirSlopes) {
    const AnimationCurve curve = Easing::createSimpleCurve(4.56f, 0.08f);
    ASSERT_EQ(curve.keys().size(), 2u);
    EXPECT_EQ(curve.keys()[0].outTangent, 4.56f);
    EXPECT_EQ(curve.keys()[1].inTangent, 0.08f);
    EXPECT_EQ(curve.evaluate(1.0f), 1.0f);
}

TEST(EasingTest, EaseOutBackOvershootsOneBeforeItsEnd) {
    const EasingCurve curve = Easing::EaseOutBack();
    float highest = 0.0f;
    // The samples stop at 0.99, so the peak above 1.05 has to lie inside the curve and not at its
    // end.
    for (int i = 1; i < 100; ++i) highest = std::max(highest, curve->evaluate(i / 100.0f));
    EXPECT_GT(highest, 1.05f);
    EXPECT_EQ(curve->evaluate(1.0f), 1.0f);
}

TEST(EasingTest, EaseInAndEaseOutMirrorEachOther) {
    for (float t : {0.2f, 0.5f, 0.7f}) {
        EXPECT_NEAR(Easing::EaseIn()->evaluate(t), 1.0f - Easing::EaseOut()->evaluate(1.0f - t), 1e-5f);
    }
    EXPECT_NEAR(Easing::EaseInOut()->evaluate(0.5f), 0.5f, 1e-6f);
}

TEST(EasingTest, GeneratedCurvesHaveThirtyKeysAtEvenSteps) {
    const AnimationCurve& curve = *Easing::EaseIn2();
    ASSERT_EQ(curve.keys().size(), 30u);
    // Thirty keys over 0 to 1 leave 29 gaps, hence steps of 1/29 and not 1/30.
    EXPECT_FLOAT_EQ(curve.keys()[1].time, 1.0f / 29.0f);
    EXPECT_FLOAT_EQ(curve.keys()[10].value, (10.0f / 29.0f) * (10.0f / 29.0f));
    // The square root of 0.25 is 0.5, but 0.25 * 29 = 7.25 falls between keys 7 and 8, so the
    // result is interpolated and needs the tolerance.
    EXPECT_NEAR(Easing::EaseOut2()->evaluate(0.25f), 0.5f, 0.01f);
    EXPECT_TRUE(Easing::GenerateCurve(Easing::_EaseIn2, 0).keys().empty());
    EXPECT_TRUE(Easing::GenerateCurve(Easing::_EaseIn2, -3).keys().empty());
}

TEST(EasingTest, BothElasticCurvesEndExactlyAtOneAndElasticInStartsJustBelowZero) {
    EXPECT_EQ(Easing::EaseElasticOut()->evaluate(1.0f), 1.0f);
    EXPECT_EQ(Easing::EaseElasticIn()->evaluate(1.0f), 1.0f);
    EXPECT_NEAR(Easing::EaseElasticOut()->evaluate(0.0f), 0.0f, 1e-6f);
    const float start = Easing::EaseElasticIn()->evaluate(0.0f);
    EXPECT_LT(start, 0.0f);
    EXPECT_NEAR(start, -0.0005f, 0.00005f);
}

TEST(EasingTest, TheEasingFunctionsFollowTheirFormulas) {
    // The three 5.0 arguments do not affect these two: the results are 0.3 squared and the root of
    // 0.49.
    EXPECT_FLOAT_EQ(Easing::_EaseIn2(0.3f, 5.0f, 5.0f, 5.0f), 0.09f);
    EXPECT_FLOAT_EQ(Easing::_EaseOut2(0.49f, 5.0f, 5.0f, 5.0f), 0.7f);
    EXPECT_FLOAT_EQ(Easing::_EaseIn_Power(0.5f, 3.0f), 0.125f);
    EXPECT_FLOAT_EQ(Easing::_EaseOut_Power(0.125f, 3.0f), 0.5f);
    // Within the tolerance of the end the elastic functions give b + c.
    EXPECT_EQ(Easing::_ElasticEaseOut(0.99995f, 2.0f, 3.0f, 1.0f), 5.0f);
    EXPECT_EQ(Easing::_ElasticEaseIn(2.0f, 2.0f, 3.0f, 2.0f), 5.0f);
    // With 2^-5 = 0.03125 and a sine of 0.5 (0.425 / 0.3 is 1.4167 turns, or 150 degrees past a
    // full one), the expected value is 1.015625, slightly past the end value.
    EXPECT_FLOAT_EQ(Easing::_ElasticEaseOut(0.5f, 0.0f, 1.0f, 1.0f),
                    std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.075f) * 6.2831855f / 0.3f) + 1.0f);
}

}  // namespace
}  // namespace bw
