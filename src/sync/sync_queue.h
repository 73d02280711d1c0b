#pragma once
// First-in first-out queue of records copied in and out by value: a doubly linked list of
// heap nodes with a count, every operation under the queue's own lock, so one thread can
// push while another pops and returns records to the head.

#include <cstdint>
#include <mutex>
#include <new>

template <class Record>
class CQueue {
public:
    CQueue() = default;
    CQueue(const CQueue&) = delete;
    CQueue& operator=(const CQueue&) = delete;
    virtual ~CQueue() { clear(); }

    // False when the node could not be allocated (the record is dropped).
    bool pushBack(const Record& record)
    {
        Node* node = new (std::nothrow) Node{record, nullptr, nullptr};
        if (node == nullptr) {
            return false;
        }
        std::lock_guard<std::mutex> hold(lock_);
        node->previous = tail_;
        (tail_ != nullptr ? tail_->next : head_) = node;
        tail_ = node;
        ++count_;
        return true;
    }

    // Returns a record to the head, before every other one.
    bool pushFront(const Record& record)
    {
        Node* node = new (std::nothrow) Node{record, nullptr, nullptr};
        if (node == nullptr) {
            return false;
        }
        std::lock_guard<std::mutex> hold(lock_);
        node->next = head_;
        (head_ != nullptr ? head_->previous : tail_) = node;
        head_ = node;
        ++count_;
        return true;
    }

    // Copies the head record out and unlinks it; false when the queue is empty.
    bool popFront(Record& record)
    {
        Node* node = nullptr;
        {
            std::lock_guard<std::mutex> hold(lock_);
            node = head_;
            if (node == nullptr) {
                return false;
            }
            head_ = node->next;
            (head_ != nullptr ? head_->previous : tail_) = nullptr;
            --count_;
        }
        record = node->record;
        delete node;
        return true;
    }

    void clear()
    {
        Node* node = nullptr;
        {
            std::lock_guard<std::mutex> hold(lock_);
            node = head_;
            head_ = tail_ = nullptr;
            count_ = 0;
        }
        while (node != nullptr) {
            Node* next = node->next;
            delete node;
            node = next;
        }
    }

    int32_t count() const
    {
        std::lock_guard<std::mutex> hold(lock_);
        return count_;
    }

private:
    struct Node {
        Record record;
        Node* next;
        Node* previous;
    };
    mutable std::mutex lock_;
    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    int32_t count_ = 0;
};
