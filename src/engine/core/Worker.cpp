/*
 * Runs the job on the worker's thread and keeps the text of a std::exception for whoever polls.
 */
#include "engine/core/Worker.h"

#include <exception>

namespace Vorn {

Worker::Worker(std::function<void(std::stop_token)> job)
    : _thread([this, job = std::move(job)](std::stop_token stop) {
          try {
              job(std::move(stop));
          } catch (const std::exception& failure) {
              // An empty text would look like success.
              _error = *failure.what() ? failure.what() : "Error";
          }
          // Comes after the error is written, so whoever sees true can read it.
          _done = true;
      }) {}

}  // namespace Vorn
