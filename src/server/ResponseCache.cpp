#include "server/ResponseCache.h"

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
    if (minute != minute_) return nullptr;
    auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second);
    return found->second->reply;
}

void ResponseCache::store(const std::string& key, long long minute,
                          std::shared_ptr<const ApiReply> reply) {
    const std::size_t size = weight(key, *reply);
    if (size > maxBytes_ || maxEntries_ == 0) return;
    std::lock_guard lock(mutex_);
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
