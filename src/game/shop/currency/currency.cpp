/*
 * Turns the city's current production into an hourly rate, and credits cash or torches with a
 * burst of particles.
 */
#include "game/shop/currency/currency.h"

#include "game/core/clock/time_manager.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/wallet/money_manager.h"

namespace game {

double ProductionPerHour(Currency currency) {
    // Cash is counted per second and torches per minute: 5 cash a second make 18000 an hour, 2
    // torches a minute make 120.
    return currency == Currency::Cash ? MoneyManager::instance->Cps() * 3600
                                      : TimeManager::instance->TorchesPerMinute() * 60;
}

void PayOut(Currency currency, double amount, const Object& origin) {
    const bool cash = currency == Currency::Cash;
    if (cash) {
        MoneyManager::instance->AddCash(amount);
    } else {
        MoneyManager::instance->AddTorches(amount);
    }
    ParticleSystemManager::instance->InstantiateParticles(
        cash ? ParticleEffect::Cash : ParticleEffect::Torches, origin,
        ParticleSystemManager::MAX_PARTICLES);
}

}  // namespace game
