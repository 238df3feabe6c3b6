#pragma once

namespace game {

class Mining;

// Makes every save table usable before the game reads it: a missing one is copied from its
// default, and one that does not parse is renamed aside (never deleted) and then copied
// from its default. A save that exists and parses is never overwritten. Tables are done in
// the first-run order (gift, planet, mine, ...). Returns how many tables were copied.
int seed_save_tables(Mining& hub);

}  // namespace game
