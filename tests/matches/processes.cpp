/*
 * Runs a task many times over, each time in a forked child that writes its text to a temporary
 * file shared with the parent. The parent starts children until `jobs` of them are running, then
 * waits for one to end before it starts another. It reads a child's file after that child has
 * exited.
 */
#include "matches/processes.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace quendrix::matches {
namespace {

/// A file, since a pipe would block a child with much to say.
struct Child {
    int index;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{std::tmpfile(), &std::fclose};
};

// The child's writes moved the file position that both processes share, so reading has to go back
// to the start.
std::string ReadAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    for (int letter = std::fgetc(file); letter != EOF; letter = std::fgetc(file)) {
        text += static_cast<char>(letter);
    }
    return text;
}

pid_t Launch(const Child& child, const std::function<std::string(int)>& task) {
    // Text still in a buffer would be copied into the child and printed a second time when it
    // exits.
    std::fflush(nullptr);
    const pid_t id = child.output ? fork() : -1;
    if (id < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    }
    if (id == 0) {
        std::fputs(task(child.index).c_str(), child.output.get());
        // `exit` flushes the text to the file, and keeps the child from going on with the parent's
        // loop.
        std::exit(EXIT_SUCCESS);
    }
    return id;
}

} // namespace

std::vector<std::optional<std::string>> RunInProcesses(int count, int jobs,
                                                       const std::function<std::string(int)>& task) {
    std::vector<std::optional<std::string>> texts(count);
    std::map<pid_t, Child> running;
    for (int next = 0; next < count || !running.empty();) {
        if (next < count && std::ssize(running) < jobs) {
            Child child{next++};
            const pid_t id = Launch(child, task);
            running.emplace(id, std::move(child));
            continue;
        }
        int status = 0;
        // Children end in any order, so the process id finds the index. A status other than 0
        // means a signal or a failed exit, and that text stays empty.
        if (const auto ended = running.extract(wait(&status)); ended && status == 0) {
            texts[ended.mapped().index] = ReadAll(ended.mapped().output.get());
        }
    }
    return texts;
}

} // namespace quendrix::matches
