/*
 * Turns each thing added into a release closure, paired with a finished test where its type offers
 * one, and passes both to Keep. Keep stores the pair, or releases at once when the bag is
 * disposed. Pruning forgets finished entries without running their release, while Clear and
 * Dispose run the release of each entry still held.
 */
#include "Runtime/Game/Levels/Common/LevelBag.h"

#include <algorithm>

namespace Vorn::Game::Levels::Common {

Utils::DelayTask LevelBag::Add(Utils::DelayTask task) {
  // An empty task gets no entry but is still returned to the caller.
  if (task) {
    Keep([task] { task.Dispose(); }, [task] { return !task.completionSource().IsPending(); });
  }
  return task;
}

Platform::Tweening::Tween LevelBag::Add(Platform::Tweening::Tween tween) {
  Keep([tween] { tween.Kill(); }, [tween] { return !tween.IsActive(); });
  return tween;
}

Platform::Tweening::Routine LevelBag::Add(Platform::Tweening::Routine routine) {
  Keep([routine] { routine.Stop(); }, [routine] { return !routine.IsRunning(); });
  return routine;
}

Platform::Async::CancellationSource LevelBag::Add(Platform::Async::CancellationSource source) {
  Keep([source] { source.Cancel(); }, [source] { return source.IsCancellationRequested(); });
  return source;
}

Platform::Rx::Disposable LevelBag::Add(Platform::Rx::Disposable disposable) {
  Keep([disposable] { disposable.Dispose(); }, [disposable] { return disposable.IsDisposed(); });
  return disposable;
}

void LevelBag::Add(std::function<void()> release) {
  if (release) Keep(std::move(release));
}

void LevelBag::Keep(std::function<void()> release, std::function<bool()> finished) {
  if (disposed) {
    release();
    return;
  }
  entries.push_back({std::move(release), std::move(finished)});
  if (entries.size() >= pruneAt) DropFinished();
}

void LevelBag::DropFinished() {
  std::erase_if(entries, [](const Entry& e) { return e.finished && e.finished(); });
  // Raising the threshold keeps pruning rare: with 50 entries left the next one comes at 100, with
  // 10 left at 64.
  pruneAt = std::max<std::size_t>(64, entries.size() * 2);
}

void LevelBag::Clear() {
  // Taken out first: a release that adds to the bag (a kill callback, say) lands in the fresh list.
  auto held = std::move(entries);
  entries.clear();
  pruneAt = 64;
  for (auto it = held.rbegin(); it != held.rend(); ++it) it->release();
}

void LevelBag::Dispose() {
  // Set before Clear, so anything a release adds meanwhile is released immediately and not stored.
  disposed = true;
  Clear();
}

}  // namespace Vorn::Game::Levels::Common
