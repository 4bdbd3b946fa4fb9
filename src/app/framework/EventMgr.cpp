/*
 * Keeps one process-wide list of handlers for each event and calls them in the order they were
 * added. Handlers whose object is gone are skipped by a send and dropped at the next AddEvent for
 * that event.
 */
#include "app/framework/EventMgr.h"

#include <algorithm>
#include <map>

#include "app/framework/SingleTon.h"

namespace {

struct Bus : SingleTon<Bus> {
    std::map<EventEnum, std::vector<EventHandler>> eventDict;
};

}  // namespace

void EventMgr::AddEvent(EventEnum eventName, EventHandler cb) {
    auto& chain = Bus::Instance().eventDict[eventName];
    std::erase_if(chain, [](const EventHandler& handler) { return !handler.IsAlive(); });
    chain.push_back(std::move(cb));
}

void EventMgr::RemoveEvent(EventEnum eventName, const EventHandler& cb) {
    auto& chain = Bus::Instance().eventDict[eventName];
    const auto last = std::find(chain.rbegin(), chain.rend(), cb);
    // The base of a reverse iterator lies one past its element: for A, B, A the match on A has the
    // end as base, and index 2 goes.
    if (last != chain.rend()) chain.erase(last.base() - 1);
}

void EventMgr::SendEvent(EventEnum eventName, const Arguments& param) {
    // The copy lets handlers add or remove others during the send; one removed meanwhile is still
    // called if its object lives.
    const std::vector<EventHandler> chain = Bus::Instance().eventDict[eventName];
    for (const EventHandler& handler : chain) {
        if (handler.IsAlive()) handler(param);
    }
}
