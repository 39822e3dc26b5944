#include "server/ResponseCache.h"

#include <utility>

namespace skyhop {

namespace {

std::size_t weight(const std::string& key, const ApiReply& reply) {
    return key.size() + reply.body.size() + reply.contentType.size();
}

}  // namespace

ResponseCache::ResponseCache(std::size_t maxEntries, std::size_t maxBytes)
    : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

std::shared_ptr<const ApiReply> ResponseCache::find(const std::string& key, long long minute) {
    std::lock_guard lock(mutex_);
    return findLocked(key, minute);
}

std::shared_ptr<const ApiReply> ResponseCache::findLocked(const std::string& key,
                                                          long long minute) {
    if (minute != minute_) return nullptr;
    auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second);
    return found->second->reply;
}

void ResponseCache::store(const std::string& key, long long minute,
                          std::shared_ptr<const ApiReply> reply) {
    std::lock_guard lock(mutex_);
    storeLocked(key, minute, std::move(reply));
}

std::shared_ptr<const ApiReply> ResponseCache::findOrMake(const std::string& key, long long minute,
                                                          const Make& make) {
    const std::string making = std::to_string(minute) + ' ' + key;
    std::unique_lock lock(mutex_);
    if (auto found = findLocked(key, minute)) return found;
    if (auto other = making_.find(making); other != making_.end()) {
        const std::shared_ptr<Making> answer = other->second;
        made_.wait(lock, [&] { return answer->done; });
        if (answer->error) std::rethrow_exception(answer->error);
        return answer->reply;
    }
    const auto answer = std::make_shared<Making>();
    making_.emplace(making, answer);
    lock.unlock();
    try {
        answer->reply = make();
    } catch (...) {
        answer->error = std::current_exception();
    }
    lock.lock();
    if (answer->reply) storeLocked(key, minute, answer->reply);
    answer->done = true;
    making_.erase(making);
    made_.notify_all();
    if (answer->error) std::rethrow_exception(answer->error);
    return answer->reply;
}

void ResponseCache::storeLocked(const std::string& key, long long minute,
                                std::shared_ptr<const ApiReply> reply) {
    const std::size_t size = weight(key, *reply);
    if (size > maxBytes_ || maxEntries_ == 0) return;
    if (minute < minute_) return;  // made before the minute turned: already stale
    if (minute > minute_) {
        order_.clear();
        index_.clear();
        bytes_ = 0;
        minute_ = minute;
    }
    if (auto found = index_.find(key); found != index_.end()) {
        bytes_ -= weight(key, *found->second->reply);
        order_.erase(found->second);
        index_.erase(found);
    }
    while (!order_.empty() && (order_.size() >= maxEntries_ || bytes_ + size > maxBytes_))
        dropOldest();
    order_.push_front({key, std::move(reply)});
    index_[key] = order_.begin();
    bytes_ += size;
}

void ResponseCache::dropOldest() {
    const Entry& last = order_.back();
    bytes_ -= weight(last.key, *last.reply);
    index_.erase(last.key);
    order_.pop_back();
}

std::size_t ResponseCache::entries() const {
    std::lock_guard lock(mutex_);
    return order_.size();
}

std::size_t ResponseCache::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

}  // namespace skyhop
