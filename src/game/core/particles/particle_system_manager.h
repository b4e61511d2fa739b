#pragma once

#include <string>

#include "game/core/particles/particle_effect.h"
#include "game/prelude.h"

namespace game {

// Sprays the icons of a reward from where it was shown to the counter or button that holds it.
class ParticleSystemManager : public Component {
public:
    static constexpr int MAX_PARTICLES = 20;

    static inline Handle<ParticleSystemManager> instance;

    // What an effect sprays and where to, from data/core/particles.json: the attractor is a path
    // under the safe area.
    struct Spray {
        std::string attractor;
        std::string sprite;
    };
    static const Spray& SprayOf(ParticleEffect effect);

    using Component::Component;

    // From the middle of `origin`. However large the amount, at most MAX_PARTICLES icons fly.
    void InstantiateParticles(ParticleEffect effect, const Object& origin, int amount);
    void InstantiateParticles(const Object& attractor, std::string_view sprite,
                              const Object& origin, int amount);

    // Where club contribution flies instead of to the clubs button, once somebody sets it.
    Object contributionAttractor;
};

}  // namespace game
