#pragma once
// A small cache of finished answers for the requests that depend only on their parameters and the
// current minute. Bounded in entries and in bytes; the least recently used entry goes first, and
// every entry of an earlier minute is dropped as soon as a later minute is stored. Identical
// requests that arrive together (every page's map at the turn of a minute) are answered once:
// the first makes the answer, the others wait for it.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/ApiReply.h"

namespace skyhop {

class ResponseCache {
public:
    ResponseCache(std::size_t maxEntries, std::size_t maxBytes);

    // The answer stored for key in that minute, or null.
    std::shared_ptr<const ApiReply> find(const std::string& key, long long minute);
    // Keeps the answer unless its body alone is over the byte bound.
    void store(const std::string& key, long long minute, std::shared_ptr<const ApiReply> reply);
    // The stored answer, else the one another thread is making for the same key and minute (waited
    // for), else make()'s, stored. An exception of make() reaches every request that waited for it.
    using Make = std::function<std::shared_ptr<const ApiReply>()>;
    std::shared_ptr<const ApiReply> findOrMake(const std::string& key, long long minute,
                                               const Make& make);

    std::size_t entries() const;
    std::size_t bytes() const;

private:
    struct Entry {
        std::string key;
        std::shared_ptr<const ApiReply> reply;
    };
    struct Making {
        bool done = false;
        std::shared_ptr<const ApiReply> reply;
        std::exception_ptr error;
    };
    std::shared_ptr<const ApiReply> findLocked(const std::string& key, long long minute);
    void storeLocked(const std::string& key, long long minute,
                     std::shared_ptr<const ApiReply> reply);
    void dropOldest();

    const std::size_t maxEntries_, maxBytes_;
    mutable std::mutex mutex_;
    long long minute_ = 0;
    std::size_t bytes_ = 0;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::condition_variable made_;
    std::unordered_map<std::string, std::shared_ptr<Making>> making_;  // by minute and key
};

}  // namespace skyhop
