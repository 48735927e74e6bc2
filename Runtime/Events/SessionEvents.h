#pragma once
// Messages of the play session. Each session start draws a new id; a session end reports the last one.
#include <string>

namespace Vorn::Events {

class SessionEvents {
 public:
  SessionEvents() = delete;

  class OnSessionStart {
   public:
    OnSessionStart();  // draws a new session id
    std::string SessionID() const { return sessionId_; }
  };

  class OnSessionEnd {
   public:
    std::string SessionID() const { return sessionId_; }
  };

 private:
  inline static std::string sessionId_;
};

}  // namespace Vorn::Events
