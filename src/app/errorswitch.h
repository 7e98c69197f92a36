// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

// A step of a guarded routine failed; carries the platform's error text
// (for example QFile::errorString()).
class StepFailure : public std::exception
{
public:
    explicit StepFailure(const QString &message);

    QString message() const;
    const char *what() const noexcept override;

private:
    QString m_message;
    QByteArray m_utf8;
};

// The program-wide switch between skipping failed steps and letting them end the
// program. Guarded routines wrap each step that can fail in guarded(); steps
// report a failure by throwing StepFailure (fail()). With the switch off a failed
// step is skipped and the routine carries on with what it has; with it on the
// failure travels up to the one top-level handler (runTopLevel()), which shows it
// and ends the program with FatalExitCode.
class ErrorSwitch
{
public:
    static constexpr int FatalExitCode = 1;

    [[noreturn]] static void fail(const QString &message) { throw StepFailure(message); }

    // Runs one step; true when it completed. A failure is swallowed (false)
    // unless trapErrors is set, when it propagates.
    template<typename Step> static bool guarded(bool trapErrors, Step &&step)
    {
        if (trapErrors) {
            std::forward<Step>(step)();
            return true;
        }
        try {
            std::forward<Step>(step)();
            return true;
        } catch (const StepFailure &) {
            return false;
        }
    }

    // For routines that ignore the switch: a failed step is always skipped.
    template<typename Step> static bool skipOnFailure(Step &&step)
    {
        return guarded(false, std::forward<Step>(step));
    }

    // Runs body and returns the text of a failure that escaped it, if any.
    template<typename Body> static std::optional<QString> escapedFailure(Body &&body)
    {
        try {
            std::forward<Body>(body)();
            return std::nullopt;
        } catch (const StepFailure &failure) {
            return failure.message();
        }
    }

    // The top-level handler: runs body (for example the start-up followed by the
    // event loop) and returns its exit code (0 for a body without result). When a
    // failure escapes, report gets its text (to show it) and the result is
    // FatalExitCode.
    template<typename Body, typename Report> static int runTopLevel(Body &&body, Report &&report)
    {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
                std::forward<Body>(body)();
                return 0;
            } else {
                return static_cast<int>(std::forward<Body>(body)());
            }
        } catch (const StepFailure &failure) {
            std::forward<Report>(report)(failure.message());
            return FatalExitCode;
        }
    }
};
