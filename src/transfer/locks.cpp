// Locking and unlocking the door of the current room with a key.
#include <optional>

#include "parser/keys.h"
#include "state/catalogue.h"
#include "state/display_name.h"
#include "state/doors.h"
#include "transfer/forms.h"
#include "transfer/object_lists.h"
#include "transfer/phrases.h"
#include "transfer/replies.h"

namespace qv::transfer {
namespace {

// A door locked at start with no key is worked by something else (a
// button, the dial, the pyramid): no key fits it. Doors that never start
// locked "cannot be locked".
bool is_keyless(int room) {
  const Door* d = door_in(room);
  return d && d->locked_at_start && d->key == 0;
}

// The key of the room's door, or 0 where no key works the lock.
int key_for(int room) {
  const Door* d = door_in(room);
  return d ? d->key : 0;
}

// What both handlers check first. Yields the key object, or nothing once a
// refusal has been printed.
std::optional<int> door_and_key(Game& g, const Command& c, const char* verb) {
  GameState& s = g.s;
  const int x = exact_noun(s, c.first_phrase);
  int y = exact_noun(s, c.second_phrase);
  if (y == objects::generic_key) {
    const KeysAt keys = keys_at(s, loc::carried);
    y = keys.object;
    if (keys.count > 1) {
      reply(g, replies::say_which_key_to_use);
      return std::nullopt;
    }
  }
  if (x == 0) {
    dont_understand(g, c.first_phrase);
    return std::nullopt;
  }
  if (y == 0) {
    dont_understand(g, c.second_phrase);
    return std::nullopt;
  }
  if (!at_hand(s, x)) {
    not_here(g, x);
    return std::nullopt;
  }
  if (s.location(y) != loc::carried) {
    reply(g, replies::dont_have_key, display_name(s, y));
    return std::nullopt;
  }
  if (x != objects::door) {
    reply(g, replies::why_lock_with, verb, display_name(s, x));
    return std::nullopt;
  }
  return y;
}

Next does_not_fit(Game& g, const Command& c) {
  return reply(g, replies::key_does_not_fit, c.second_phrase);
}

// Both sides of the door change together.
void set_lock(GameState& s, bool locked) {
  s.door_locked[s.current_room] = locked;
  if (s.door_destination >= 1 && s.door_destination <= max_rooms) {
    s.door_locked[s.door_destination] = locked;
  }
}

}  // namespace

Next lock_with(Game& g, const Command& c) {
  const std::optional<int> key = door_and_key(g, c, "lock");
  if (!key) return Next::top;
  GameState& s = g.s;
  const int r = s.current_room;
  if (s.door_open[r]) return reply(g, replies::cannot_lock_open_door);
  if (s.door_locked[r]) return reply(g, replies::already_locked);
  if (is_keyless(r)) return does_not_fit(g, c);
  const int right_key = key_for(r);
  if (right_key == 0) return reply(g, replies::door_cannot_be_locked);
  if (*key != right_key) return does_not_fit(g, c);
  set_lock(s, true);
  return reply(g, replies::locked);
}

Next unlock_with(Game& g, const Command& c) {
  const std::optional<int> key = door_and_key(g, c, "unlock");
  if (!key) return Next::top;
  GameState& s = g.s;
  const int r = s.current_room;
  if (s.door_open[r]) return reply(g, replies::cannot_unlock_open_door);
  if (!s.door_locked[r]) return reply(g, replies::door_not_locked);
  // Every other locked door, keyless or not, refuses the key the same way.
  if (key_for(r) == 0 || *key != key_for(r)) return does_not_fit(g, c);
  set_lock(s, false);
  return reply(g, replies::unlocked);
}

}  // namespace qv::transfer
