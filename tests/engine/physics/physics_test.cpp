/*
 * Plays small scenes through the physics engine and checks bodies, colliders, contacts and queries
 * by their outcome. Tests spawn objects from YAML text, often with Floor and Walker, advance time
 * with Steps or Run, and read positions, velocities or the names that a ContactNotes collected.
 * Many queries are made with no frame in between, as they must see a change at once. The expected
 * numbers rest on a step of 0.02 s, a gravity of 30 downwards and, for a Walker, a mass of 5.
 */
#include "engine/physics/physics.h"
#include "engine/content/audit.h"

#include "support/world_test.h"

namespace tt {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes enters and exits as "+Name" and "-Name", with a '!' for solid ones.
class ContactNotes : public Component {
public:
    // Empties the list as it returns it, so the next expectation sees just what happened since.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;
    int stays = 0;
    Vec2 normal;
    // Runs inside the trigger callback, which lets a test switch off or destroy objects while
    // contacts are still being reported.
    std::function<void(Ref<Collider>)> onEnter;

protected:
    void OnTriggerEnter(Ref<Collider> other) override {
        // Noted before onEnter runs, so the entry stands even if that callback destroys the other
        // object.
        notes.push_back("+" + other->Owner()->Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Ref<Collider>) override { ++stays; }
    void OnTriggerExit(Ref<Collider> other) override { notes.push_back("-" + other->Owner()->Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        notes.push_back("+!" + collision.other->Owner()->Name());
        normal = collision.normal;
    }
    void OnCollisionExit(const Collision& collision) override {
        notes.push_back("-!" + collision.other->Owner()->Name());
    }

    TT_DESCRIBE(ContactNotes, Component)
};
TT_REGISTER(ContactNotes)

namespace {

class PhysicsTest : public WorldTest {
protected:
    /// Its top is at y = 0.
    Ref<Collider> Floor(const std::string& more = "") {
        // The text in more lands inside the braces of the BoxCollider, so "oneWay: true" becomes a
        // setting of the collider. The floor spans x from -20 to 20 and y from -1 to 0.
        return Spawn<Collider>("{name: Floor, layer: Ground, BoxCollider: {size: [40, 1], offset: [0, -.5], " + more +
                               "}}");
    }
    /// A body whose feet are at its position, in a child.
    Ref<Body> Walker(Vec2 at, const std::string& feet = "BoxCollider: {}") {
        // The collider sits on a child while Body and ContactNotes share the parent, so contacts
        // of the child must reach the parent to be noted. Without friction, a speed along the
        // floor is not worn down.
        const Ref<Body> body = Spawn<Body>(
            "{name: Walker, Body: {freezeRotation: true, mass: 5, material: {friction: 0}}, ContactNotes: {}, "
            "children: {Feet: {layer: GroundCollider, position: [0, .5], " +
            feet + "}}}");
        body->Owner()->SetPosition(at);
        return body;
    }
    void Steps(int count) {
        // A frame exactly as long as a step runs one step, which lets tests count steps instead of
        // time.
        for (int i = 0; i < count; ++i) Frame(Time::kStep);
    }
};

// A size that content got wrong must not take the solver down with it: the check names it, and in play such a shape
// stops nothing, where a body that carried it used to stop the program.
TEST_F(PhysicsTest, ASizeBeyondAnyStageIsAMistakeAndStopsNothing) {
    AddContent("broken/box", "{layer: Ground, BoxCollider: {size: [1e38, -1]}}");
    AddContent("broken/capsule", "{layer: Ground, CapsuleCollider: {size: [0, 3]}}");
    AddContent("broken/circle", "{layer: Ground, CircleCollider: {radius: 1e30}}");
    EXPECT_THAT(AuditContent("broken").mistakes,
                ElementsAre(testing::HasSubstr("box.yaml:1: BoxCollider of 'box': a collider's size is above 0 and at "
                                               "most 10000 on each side, not [1e+38, -1]"),
                            testing::HasSubstr("capsule.yaml:1: CapsuleCollider of 'capsule': a collider's size is "
                                               "above 0 and at most 10000 on each side, not [0, 3]"),
                            testing::HasSubstr("circle.yaml:1: CircleCollider of 'circle': a circle's radius is above "
                                               "0 and at most 5000, not 1e+30")));
    Floor();
    // The floor is sound and the feet are not. A start at y = 3 with a speed of -20 takes the body
    // well past the floor in 30 steps of 0.02 s.
    const Ref<Body> walker = Walker({0, 3}, "CapsuleCollider: {size: [1e38, -1]}");
    walker->SetVelocity({40, -20});
    Steps(30);
    EXPECT_LT(walker->Owner()->Position().y, -1) << "the broken shape stops nothing, and takes nothing down";
}

TEST_F(PhysicsTest, ImpulsesActAtOnceAndForcesForOneStep) {
    const Ref<Body> body = Walker({0, 0});
    body->AddImpulse({10, 0});
    body->AddForce({250, 0});
    // An impulse of 10 on a mass of 5 adds 2 before any step has run, while the force does not
    // show yet.
    EXPECT_EQ(body->Velocity(), Vec2(2, 0));
    Steps(2);
    // The force adds 250 / 5 * 0.02 = 1 in the first step, giving 3. Were it kept for the second
    // step, this would be 4.
    EXPECT_FLOAT_EQ(body->Velocity().x, 3);
    EXPECT_FLOAT_EQ(body->Velocity().y, -30 * 2 * Time::kStep);
}

TEST_F(PhysicsTest, MassAndVelocitySurviveMirroringAndLosingEveryCollider) {
    const Ref<Body> body = Walker({0, 0}, "BoxCollider: {offset: [3, 0]}");
    const Ref<Collider> feet = body->GetInChildren<Collider>();
    body->SetGravityScale(0);
    const std::function<void()> changes[] = {[&] { body->Owner()->SetLocalScale(Vec2(-2, 1)); },
                                             [&] { feet->SetEnabled(false); }, [&] { feet->SetEnabled(true); }};
    // The changes add up: the body is still mirrored when its collider goes off and on again. In
    // each round the force must add 1 to the speed of 4, which fails if the mass is recomputed
    // from the colliders left.
    for (const auto& change : changes) {
        body->SetVelocity({4, 0});
        Steps(1);
        change();
        body->AddForce({250, 0});
        Steps(1);
        EXPECT_FLOAT_EQ(body->Velocity().x, 5);
    }
    // A scale of -2 takes the offset from 3 to -6. The qualified call picks the Position of the
    // base class instead of the one that Body declares.
    EXPECT_NEAR(feet->WorldBounds().Center().x - body->Component::Position().x, -6, 1e-4);
}

TEST_F(PhysicsTest, ABodyFallsWhereRoundingLeavesItsShapesNoInertiaAboutTheirCentre) {
    // A slip such as a scale of 99999 puts a shape so far from the body's origin, beside its size, that a float
    // cannot tell its inertia about the origin from that about its centre.
    for (const std::string body : {"freezeRotation: true", "freezeRotation: false"}) {
        // For the circle, inertia about its centre is about 0.125 per unit of mass, and its
        // distance adds 100000 squared, or 1e10. A float keeps some seven digits, so the 0.125 is
        // lost and subtracting the distance again leaves 0.
        for (const std::string far : {"scale: [99999, 1], CapsuleCollider: {size: [2, 1]}",
                                      "position: [100000, 0], CircleCollider: {radius: .5}"}) {
            const Ref<Body> faller = Spawn<Body>(fmt::format("{{Body: {{{}}}, children: {{Far: {{{}}}}}}}", body, far));
            Steps(3);
            EXPECT_LT(faller->Velocity().y, 0) << body << ", " << far;
            // Dividing by an inertia of 0 would show up here as an angle that is infinite or not a
            // number.
            EXPECT_TRUE(std::isfinite(faller->Owner()->Angles().z)) << body << ", " << far;
            DestroyNow(faller->Owner());
        }
    }
}

TEST_F(PhysicsTest, AMirroredColliderBlocksOnItsNewSide) {
    // This block reaches from x = 2.5 to 3.5 with its top at 0, so it carries the body by a
    // collider 3 to the right of the body's origin.
    Spawn("{layer: Ground, position: [3, -.5], BoxCollider: {}}");
    const Ref<Body> body = Walker({0, 0}, "BoxCollider: {offset: [3, 0]}");
    Run(1);
    EXPECT_NEAR(body->Position().y, 0, 0.05);
    // Half a turn about y moves the collider to x = -3, where there is no ground. A free fall of
    // 0.5 s covers about 3.75, well beyond the 2 asked for.
    body->Owner()->SetLocalAngles({0, 180, 0});
    Run(0.5f);
    EXPECT_LT(body->Position().y, -2);
}

TEST_F(PhysicsTest, ASpinLooksTheSameUnderAMirror) {
    for (const std::string mirror : {"scale: [1, 1]", "scale: [-1, 1]", "angles: [0, 180, 0]"}) {
        const Ref<Body> body = Spawn<Body>("{" + mirror + ", children: {A: {Body: {angularDrag: 0}}}}");
        body->SetAngularVelocity(90);
        Run(0.5f);
        // The up axis starts at 90 degrees and half a second at 90 per second adds 45. Under a
        // mirrored parent a local turn of +45 would show as 45 in the world, so the spin has to be
        // converted. One step turns 1.8 degrees, hence the tolerance.
        EXPECT_NEAR(AngleOf(body->Owner()->ToWorld().y), 135, 4) << mirror;
    }
}

TEST_F(PhysicsTest, ObjectsMoveEvenlyBetweenSteps) {
    const Ref<Body> body = Spawn<Body>("Body: {gravityScale: 0}");
    body->SetVelocity({6, 0});
    Run(0.1f);
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 before = body->Owner()->Position();
        body->Owner()->SetPosition(Vec2(before.x, frame));  // Writing one axis must not hold up the other.
        Frame();
        // The step in x is taken from the position just before the frame, so a frame that stood
        // still or caught up with two moves at once would fail.
        EXPECT_NEAR(body->Owner()->Position().x - before.x, 6 * kFrame, 1e-4);
        EXPECT_EQ(body->Position().y, frame);
    }
}

TEST_F(PhysicsTest, AKinematicMoveLandsAtTheNextStepHoweverFar) {
    const Ref<Body> body = Spawn<Body>("Body: {type: Kinematic}");
    body->MovePosition({50, 1});
    EXPECT_EQ(body->Position(), Vec2());
    // The second pass checks that the body stops there. Covering 50 in one step means a speed of
    // 2500, which would carry it on to about x = 100 if it were kept.
    for (int step = 0; step < 2; ++step) {
        Steps(1);
        EXPECT_EQ(body->Position(), Vec2(50, 1));
    }
}

TEST_F(PhysicsTest, APooledBodyComesBackAtRestWhereItIsPut) {
    const Ref<Body> body = Walker({0, 0});
    body->SetVelocity({9, 9});
    Run(0.1f);
    body->Owner()->SetActive(false);
    body->Owner()->SetPosition(Vec2(-7, 3));
    body->Owner()->SetActive(true);
    // Read before any step runs, so coming back to life must itself clear the speed and take over
    // the new place.
    EXPECT_EQ(body->Velocity(), Vec2());
    EXPECT_EQ(body->Position(), Vec2(-7, 3));
}

TEST_F(PhysicsTest, QueriesSeeChangesAtOnceEvenWhileTimeStands) {
    Time::SetScale(0);
    const LayerMask enemies = LayerMask::Of({"Enemy"});
    const Ref<Collider> target =
        Spawn<Collider>("{Body: {}, children: {A: {layer: Enemy, CircleCollider: {trigger: true}}}}");
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 0, enemies), target);
    // The nearest corner of the box is at (0.4, 0.4), about 0.57 from the centre of a circle with
    // radius 0.5.
    EXPECT_FALSE(Physics::OverlapBox({0.9f, 0.9f}, {1, 1}, enemies)) << "inside its bounds, outside its shape";

    for (const float x : {10.0f, 20.0f}) {
        target->AttachedObject()->SetPosition(Vec2(x, 0));
        EXPECT_THAT(Physics::OverlapBoxAll({x, 0}, {1, 1}, enemies), ElementsAre(target));
        // Looks where the target stood before this move: at 0 in the first pass and at 10 in the
        // second. Both queries come before the frame.
        EXPECT_THAT(Physics::OverlapCircleAll({x - 10, 0}, 1, enemies), IsEmpty());
        Frame();
    }
    target->SetEnabled(false);
    EXPECT_FALSE(Physics::OverlapCircle({20, 0}, 1, enemies));
    target->SetEnabled(true);
    EXPECT_TRUE(Physics::OverlapCircle({20, 0}, 1, enemies));
    target->Owner()->SetLayer(Layer::Named("Player"));
    EXPECT_FALSE(Physics::OverlapCircle({20, 0}, 1, enemies));
}

TEST_F(PhysicsTest, BoxesMeetWhereTheirShapesDoAndNotWhereOnlyTheirBoundsDo) {
    const LayerMask ground = LayerMask::Of({"Ground"});
    const Ref<Collider> upright = Spawn<Collider>("{layer: Ground, BoxCollider: {size: [2, 2]}}");
    Spawn("{position: [10, 0], angles: [0, 0, 45], layer: Ground, BoxCollider: {size: [2, 2]}}");
    // The shapes share just the point (1, 1), so touching counts as a hit.
    EXPECT_THAT(Physics::OverlapBoxAll({1.5f, 1.5f}, {1, 1}, ground), ElementsAre(upright)) << "corner on corner";
    // The turned box ends where (x - 10) + y = 1.41, but the nearest corner of the query, (11, 1),
    // gives 2. The bounds reach 11.41 and 1.41, so they do overlap.
    EXPECT_THAT(Physics::OverlapBoxAll({11.2f, 1.2f}, {0.4f, 0.4f}, ground), IsEmpty()) << "by a turned box's corner";
    EXPECT_FALSE(Physics::OverlapBox({1.6f, 1.6f}, {1, 1}, ground, 45)) << "turned, by an upright box's corner";
    // Turned by 45 degrees, the query reaches 0.71 to the left, to x = 0.89, which is inside the
    // upright box that ends at 1.
    EXPECT_EQ(Physics::OverlapBox({1.6f, 0}, {1, 1}, ground, 45), upright);
}

TEST_F(PhysicsTest, QueriesKeepUpWithACrowdThatPassesThroughItselfGrowsAndChangesLayer) {
    const LayerMask enemies = LayerMask::Of({"Enemy"});
    Rng rng;
    // Holds the boxes in the order in which they were last switched on, which is the order that
    // query results must have.
    std::vector<Ref<BoxCollider>> byEnabling;
    for (int i = 0; i < 150; ++i) {
        byEnabling.push_back(Spawn<BoxCollider>("{layer: Enemy, BoxCollider: {trigger: true}}"));
        byEnabling.back()->Owner()->SetPosition(Vec2(rng.Range(0.0f, 100.0f), rng.Range(-2.0f, 2.0f)));
        byEnabling.back()->SetSize({rng.Range(0.1f, 3.0f), rng.Range(0.1f, 3.0f)});
    }
    // A separate copy to walk over, because the loop below erases from byEnabling and appends to
    // it.
    const std::vector<Ref<BoxCollider>> crowd = byEnabling;

    for (int round = 0; round < 40; ++round) {
        for (const Ref<BoxCollider>& box : crowd) {
            Object& object = *box->Owner();
            object.Translate({rng.Range(-3.0f, 3.0f), rng.Range(-0.5f, 0.5f), 0});
            const int change = rng.Range(0, 40);
            if (change == 0) object.SetPosition(Vec2(rng.Range(-20.0f, 120.0f), 0));
            if (change == 1) box->SetSize({rng.Range(10.0f, 60.0f), 1});
            if (change == 2) box->SetSize({rng.Range(0.1f, 3.0f), 1});
            // The rank in byEnabling stays as it is, so a box that returns to the Enemy layer is
            // expected at its old place in the results.
            if (change == 3)
                object.SetLayer(Layer::Named(object.GetLayer() == Layer::Named("Enemy") ? "Player" : "Enemy"));
            if (change == 4) {
                box->SetEnabled(!box->IsEnabled());
                // Switching off moves the box to the end too, which does no harm: it is skipped
                // while off and moved again when it comes back.
                std::erase(byEnabling, box);
                byEnabling.push_back(box);
            }
        }
        // Three rounds of four run no frame, so their queries meet changes that no step has
        // processed.
        if (round % 4 == 0) Frame();

        for (int query = 0; query < 20; ++query) {
            const Vec2 center(rng.Range(-10.0f, 110.0f), rng.Range(-3.0f, 3.0f));
            const Vec2 size(rng.Range(0.1f, query == 0 ? 300.0f : 20.0f), rng.Range(0.1f, 4.0f));
            std::vector<Ref<Collider>> expected;
            for (const Ref<BoxCollider>& box : byEnabling) {
                // The plain search that the engine must agree with. None of the boxes is turned,
                // so comparing bounds is the same as comparing shapes.
                if (box->IsEnabled() && box->GetLayer() == Layer::Named("Enemy") &&
                    box->WorldBounds().Overlaps(Bounds::Around(center, size))) {
                    expected.emplace_back(box);
                }
            }
            ASSERT_THAT(Physics::OverlapBoxAll(center, size, enemies), testing::ElementsAreArray(expected))
                << "round " << round << ", query " << query;
            ASSERT_EQ(Physics::OverlapBox(center, size, enemies), expected.empty() ? nullptr : expected.front());
        }
    }
}

TEST_F(PhysicsTest, WhatIsHitIsListedOnceInTheOrderOfItsFirstColliderAndFollowsItsColliders) {
    const LayerMask enemies = LayerMask::Of({"Enemy"});
    const auto body = [&](const std::string& colliders) {
        return Spawn("{Body: {gravityScale: 0}, children: {" + colliders + "}}");
    };
    const std::string box = "{layer: Enemy, BoxCollider: {trigger: true}}";
    const Ref<Object> first = body("A: " + box);
    const Ref<Object> second = body("A: " + box + ", B: " + box);
    const Ref<Object> scenery = Spawn(box);
    // Two colliders of the second body are hit, yet it is listed once. The scenery has no body and
    // stands for itself.
    EXPECT_THAT(Physics::OverlapBoxObjects({0, 0}, {1, 1}, enemies), ElementsAre(first, second, scenery));

    const Ref<Collider> renewed = first->Child(0)->Get<Collider>();
    // Off and on again puts this collider last, so the colliders now run: both of second, then
    // scenery, then the one of first.
    renewed->SetEnabled(false);
    renewed->SetEnabled(true);
    EXPECT_THAT(Physics::OverlapCircleObjects({0, 0}, 1, enemies), ElementsAre(second, scenery, first));

    // Child B keeps its rank while its owner changes, so first now ranks by B, ahead of scenery,
    // and no longer by its own renewed collider.
    second->Child(1)->SetParent(first);
    EXPECT_THAT(Physics::OverlapBoxObjects({0, 0}, {1, 1}, enemies), ElementsAre(second, first, scenery));
    EXPECT_THAT(Physics::OverlapBoxObjects({5, 0}, {1, 1}, enemies), IsEmpty());
}

TEST_F(PhysicsTest, RaysHitEveryShapeNearestFirstAndFromInside) {
    Spawn(R"(children:
      Slope: {position: [12, 0], scale: [-1, 1], PolygonCollider: {points: [[-1, -1], [1, -1], [-1, 1]]}}
      Capsule: {position: [8, 0], CapsuleCollider: {size: [3, 1]}}
      Circle: {position: [4, 0], scale: [1, -2], CircleCollider: {}}
      Flat: {position: [2, 0], scale: [0, 1], BoxCollider: {}}
      Around: {BoxCollider: {}})");
    Steps(1);
    // The direction has a length of 5 to show that it is normalised, and the shapes are spawned
    // farthest first so that the order of the hits cannot come from spawning.
    const std::vector<RayHit> hits = Physics::RaycastAll({0, 0}, {5, 0}, kInfinity, LayerMask::Everything());
    std::vector<std::string> seen;
    seen.reserve(hits.size());
    for (const RayHit& hit : hits) seen.push_back(fmt::format("{} {:.1f}", hit.collider->Owner()->Name(), hit.point.x));
    // The circle takes the larger of its scales, 2 * 0.5 = 1, so it is met at 3. Flat has no width
    // and is not hit. The ray starts inside Around, which counts as a hit at the start.
    ASSERT_THAT(seen, ElementsAre("Around 0.0", "Circle 3.0", "Capsule 6.5", "Slope 12.0"));
    // Mirrored, the long side of the slope runs from its lower left to its upper right, so its
    // normal points up and to the left.
    EXPECT_NEAR(AngleOf(hits.back().normal), 135, 0.01);
    EXPECT_NEAR(distance(hits[2].collider->ClosestPoint({8, 5}), Vec2(8, 0.5f)), 0, 1e-3);
    // The ray ends at 2.9, just short of the circle at 3, and passes Flat on the way.
    EXPECT_FALSE(Physics::Raycast({1, 0}, {1, 0}, 1.9f, LayerMask::Everything()));
}

TEST_F(PhysicsTest, KinematicAndBodilessTriggersSenseStaticGround) {
    Floor();
    for (const std::string body : {"Body: {type: Kinematic}, ", ""}) {
        const Ref<ContactNotes> shot = Spawn<ContactNotes>(
            "{" + body + "layer: Projectile, position: [0, 5], CircleCollider: {trigger: true}, ContactNotes: {}}");
        Steps(1);
        shot->Owner()->SetPosition(Vec2(0, 0));
        Steps(3);
        shot->Owner()->SetPosition(Vec2(0, 5));
        Steps(1);
        EXPECT_THAT(shot->notes, ElementsAre("+Floor", "-Floor"));
        // Of the three steps on the floor the first brings the enter and the other two a stay
        // each; the step that notes the exit adds none.
        EXPECT_EQ(shot->stays, 2);
    }
}

TEST_F(PhysicsTest, AShotThatEndsItselfHitsOnceAndHitsAgainWhenReused) {
    for (const std::string name : {"A", "B"}) Spawn("{name: " + name + ", layer: Enemy, BoxCollider: {trigger: true}}");
    const auto shot = Spawn<ContactNotes>("{layer: Projectile, CircleCollider: {trigger: true}, ContactNotes: {}}");
    // Both enemies overlap the shot in the same step, so switching it off at A has to drop the
    // contact with B that is still due.
    shot->onEnter = [&](Ref<Collider>) { shot->Owner()->SetActive(false); };
    Steps(2);
    EXPECT_THAT(shot->Take(), ElementsAre("+A"));

    shot->onEnter = [](Ref<Collider> other) { DestroyNow(other->Owner()); };
    shot->Owner()->SetActive(true);
    Steps(2);
    // A is met a second time because the shot forgot its contacts when it was switched off. This
    // time the shot lives on, so destroying A must not cost it the contact with B.
    EXPECT_THAT(shot->Take(), ElementsAre("+A", "+B"));
}

TEST_F(PhysicsTest, AOneWayPlatformIsJumpedThroughStoodOnAndDroppedThrough) {
    Floor("oneWay: true");
    for (const std::string shape : {"BoxCollider: {}", "CircleCollider: {}", "CapsuleCollider: {offset: [0, .5]}"}) {
        SCOPED_TRACE(shape);
        const Ref<Body> body = Walker({0, -4}, shape);
        const Ref<ContactNotes> contacts = body->Get<ContactNotes>();
        // The rise is 15 * 15 / 60 = 3.75, up to y = -0.25. The shape is then inside the platform,
        // and still no contact may be noted.
        body->SetVelocity({0, 15});  // The feet stop short of the top.
        Run(1.2f);
        EXPECT_LT(body->Position().y, -4);
        EXPECT_THAT(contacts->Take(), IsEmpty());

        body->Owner()->SetPosition(Vec2(0, -4));
        body->SetVelocity({0, 45});
        // The feet rise to about 29.75 and come down on the top after some 2.9 s, so 4 s leave
        // time to settle.
        Run(4);
        EXPECT_NEAR(body->Position().y, 0, 0.05);
        EXPECT_THAT(contacts->Take(), ElementsAre("+!Floor"));
        EXPECT_NEAR(contacts->normal.y, 1, 1e-3);

        // As a trigger the shape is no longer held up: it notes the floor as a trigger at once,
        // falls through it and leaves it below.
        body->GetInChildren<Collider>()->SetTrigger(true);
        Steps(1);
        EXPECT_THAT(contacts->Take(), ElementsAre("+Floor"));
        Run(1);
        EXPECT_THAT(contacts->Take(), ElementsAre("-Floor"));
    }
}

TEST_F(PhysicsTest, APlatformMadeSolidStopsAJumpFromBelow) {
    Floor("oneWay: true")->SetOneWay(false);
    const Ref<Body> body = Walker({0, -4});
    body->SetVelocity({0, 45});
    Run(0.3f);
    // The underside is at -1 and the body is 1 tall, so its feet stop at -2. Without the floor
    // they would be near 8 by now.
    EXPECT_LT(body->Position().y, -1.9f);
}

TEST_F(PhysicsTest, ASleepingBodyFallsWhenItsFloorNoLongerMeetsIt) {
    using Change = std::function<void(Ref<Body>, Ref<Collider>, bool)>;
    // Each entry parts body and floor when given true and joins them again when given false, so
    // one loop can run them all on the same pair.
    const Change changes[] = {
        [](auto body, auto floor, bool off) {
            Physics::IgnoreCollision(floor, body->template GetInChildren<Collider>(), off);
        },
        [](auto body, auto floor, bool off) {
            body->SetExcludedLayers(off ? LayerMask::Of(floor->GetLayer()) : LayerMask());
        },
        [](auto, auto floor, bool off) { floor->Owner()->SetLayer(Layer::Named(off ? "UI" : "Ground")); },
        [](auto, auto floor, bool off) { floor->SetEnabled(!off); },
        [](auto, auto floor, bool off) { floor->Owner()->SetPosition(Vec2(off ? 99 : 0, 0)); },
    };
    const Ref<Collider> floor = Floor();
    const Ref<Body> body = Walker({0, 0});
    for (const Change& change : changes) {
        // The pointer difference is the index in changes, which tells a failure in one entry from
        // the others.
        SCOPED_TRACE(&change - changes);
        // Time to come to rest, so that the change has to wake the body.
        Run(2);
        change(body, floor, true);
        // A fall of 0.15 s covers about 0.34. That passes the check below but leaves the body
        // inside the floor, which is 1 thick.
        Run(0.15f);
        EXPECT_LT(body->Position().y, -0.2f);
        change(body, floor, false);  // While they still overlap.
        Run(1);
        EXPECT_NEAR(body->Position().y, 0, 0.05);
    }
}

TEST_F(PhysicsTest, NothingSnagsOrHopsOnFloorSeams) {
    // Blocks 1 wide side by side make a flat floor from -0.5 to 29.5 with a seam at every half.
    // The fast run covers 150 * 0.02 * 8.3 = 24.9 and stays on it.
    for (int i = 0; i < 30; ++i) Spawn(fmt::format("{{layer: Ground, position: [{}, -.5], BoxCollider: {{}}}}", i));
    for (const std::string shape : {"BoxCollider: {}", "CircleCollider: {}", "CapsuleCollider: {size: [2, 1]}"}) {
        for (const float speed : {0.7f, 8.3f}) {
            const Ref<Body> body = Walker({0, 0}, shape);
            body->SetGravityScale(5);
            Steps(10);
            body->SetVelocityX(speed);
            for (int step = 0; step < 150; ++step) {
                Steps(1);
                // Compares the whole velocity, so a hop in y fails as much as a loss of speed in
                // x.
                ASSERT_NEAR(distance(body->Velocity(), Vec2(speed, 0)), 0, 0.02) << shape << " at step " << step;
            }
        }
    }
}

TEST_F(PhysicsTest, ANewMaterialCountsFromTheNextBounce) {
    Floor();
    const Ref<Body> body = Walker({0, 3});
    body->SetMaterial({.bounciness = 0.8f});
    // A fall of 3 lands at about 13.4, and 0.8 of that is 10.7, so an upward speed above 9 means
    // that the body has just bounced.
    ASSERT_TRUE(RunUntil([&] { return body->Velocity().y > 9; }, 1));
    body->SetMaterial({.bounciness = 0});
    // The bounce under way lasts about 0.7 s. With the new material the next landing must be the
    // last, so the body lies still within the second.
    Run(1);
    EXPECT_NEAR(body->Position().y, 0, 0.05);
}

}  // namespace
}  // namespace tt
