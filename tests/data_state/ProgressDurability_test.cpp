// A process killed while it stores progress keeps everything it stored.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameStateFixture.h"

namespace {

// Child: stores level i's score, stars and the unlock through the game's own
// setters, then reports i on the pipe; never returns.
[[noreturn]] void writeProgressForever(const std::string& dir, int fd) {
    GameStore::close();
    GameStore::open(dir);
    BubbleSaveManage::createInstance();
    BubbleDataCenter::createInstance();
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    for (int i = 1;; ++i) {
        int level = (i - 1) % 200 + 1;
        dc.setLevelScore(level, i * 10);
        dc.setLevelStar(level, i % 4);
        if (i < 200) dc.levelUnlock();
        if (write(fd, &i, sizeof i) != sizeof i) _exit(1);
    }
}

}  // namespace

TEST_F(GameStateTest, KilledWhileStoringKeepsAcknowledgedProgress) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        writeProgressForever(scratch_.folder().string(), fds[1]);
    }
    close(fds[1]);
    int acked = 0, v = 0;
    while (acked < 150 && read(fds[0], &v, sizeof v) == sizeof v) acked = v;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    while (read(fds[0], &v, sizeof v) == sizeof v) acked = v;  // drain what was acknowledged
    close(fds[0]);
    ASSERT_GE(acked, 150);

    restart();
    // Writes after the last acknowledgement may have landed too, so a level
    // holds its acknowledged round or a later one.
    for (int i = std::max(1, acked - 199); i <= acked; ++i) {
        int level = (i - 1) % 200 + 1;
        int score = dc().getLevelScore(level);
        EXPECT_GE(score, i * 10) << "level " << level;
        if (score == i * 10) {
            EXPECT_EQ(dc().getLevelStar(level), i % 4) << "level " << level;
        }
    }
    EXPECT_GE(dc().getLevelLock(), std::min(acked, 199) + 1);
}
