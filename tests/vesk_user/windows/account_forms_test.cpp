/*
 * Checks the plain functions behind the account forms without a window or a server: what counts as
 * an address or a password, how a request body is written, what may be logged of it, and how a
 * reply is read.
 */
#include "vesk_user/windows/account_forms.h"

#include <gtest/gtest.h>

using namespace account_forms;

TEST(account_forms, email_pattern)
{
    struct {
        const char* address;
        bool valid;
    } cases[] = {
        {"first.last@example.com", true},
        {"a_b+c-d@mail.example.org", true},
        {"name@example.co", true},
        {"a@bcd", false},
        {"a@b.c", true},
        {"@example.com", false},
        {"a b@example.com", false},
        {"a@example..com", false},
        {"a@example.com ", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(is_valid_email(each.address), each.valid) << each.address;
    EXPECT_TRUE(is_valid_email(QString::fromUtf8("\xE7\x94\xA8\xE6\x88\xB7@example.com")));
}

TEST(account_forms, password_lengths)
{
    // An empty result means no problem. Lengths 5 and 19 lie just outside the range, 6 and 18 on
    // its ends.
    EXPECT_EQ(password_problem(""), "Please enter your password.");
    EXPECT_EQ(password_problem("12345"), "Password must be 6-18 characters.");
    EXPECT_EQ(password_problem("123456"), "");
    EXPECT_EQ(password_problem(QString(18, 'x')), "");
    EXPECT_EQ(password_problem(QString(19, 'x')), "Password must be 6-18 characters.");
    // A new password is judged as sent: six blanks are no password.
    EXPECT_EQ(password_problem(QString("      ").simplified()), "Please enter your password.");
}

TEST(account_forms, one_line_bodies_escape_their_strings)
{
    // The order of the fields, the bare number and the blank before the closing brace all count,
    // as the strings are compared whole.
    EXPECT_EQ(json_line({{"email", "a\"b\\c@x.y"}, {"site", 22}, {"action", "store"}}),
              R"({"email": "a\"b\\c@x.y", "site": 22, "action": "store" })");
    EXPECT_EQ(cleaned("  first \"last\"  name "), "first last name");
}

TEST(account_forms, logged_bodies_and_replies_say_how_long_they_are_and_their_code_and_nothing_else)
{
    const QString reply = R"({"code":401,"msg":"Wrong password for Ann","email":"a@b.cd","password":"hunter22",)"
                          R"("data":{"token":"T0K3N","id":3,"username":"Ann Lee","plan":"gold"}})";
    // The reply is packed with private values, so one leaking into the log text breaks the exact
    // comparison.
    EXPECT_EQ(loggable(reply), QString("(code 401, %1 characters)").arg(reply.size()));
    EXPECT_EQ(loggable(R"({"email":"a@b.cd"})"), "(18 characters)");
    EXPECT_EQ(loggable("password=hunter22"), "(17 characters, not JSON)");
}

TEST(account_forms, replies_of_both_forms)
{
    const reply accepted = read_reply(R"({"code":200,"msg":"ok","data":{"token":"t"}})");
    EXPECT_TRUE(accepted.readable && accepted.accepted);
    EXPECT_EQ(accepted.data.value("token").toString(), "t");

    const reply refused = read_reply(R"({"code":401,"msg":"Wrong password"})");
    EXPECT_TRUE(refused.readable && !refused.accepted);
    EXPECT_EQ(refused.message, "Wrong password");
    EXPECT_FALSE(read_reply("<html>").readable);
    // The code must be the number 200; the same digits as a string are not an acceptance.
    EXPECT_FALSE(read_reply(R"({"code":"200"})").accepted);

    // The object form is read only where the service may still send it.
    const char* older = R"({"code":{"error":"30001","msg":"Unknown address"},"msg":"top"})";
    EXPECT_FALSE(read_reply(older).accepted);
    EXPECT_EQ(read_reply(older).message, "top");
    // Here the message inside the code object wins over the outer "top", and the error "00000"
    // stands for success.
    const reply either = read_either_reply(older);
    EXPECT_FALSE(either.accepted);
    EXPECT_EQ(either.message, "Unknown address");
    EXPECT_EQ(either.error, "30001");
    EXPECT_TRUE(read_either_reply(R"({"code":{"error":"00000"}})").accepted);
    EXPECT_TRUE(read_either_reply(R"({"code":200})").accepted);
}
