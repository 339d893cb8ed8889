import { describe, expect, it } from "vitest";
import { isValidEmail, isValidPassword, validateEmail, validatePassword } from "./field-checks";

describe("e-mail check", () => {
  it.each([
    ["ann@corp.test", ""],
    ["  ann@corp.test  ", ""],
    ["", "Email is required"],
    ["   ", "Email is required"],
    ["ann@corp", "Please enter a valid email address"],
    ["ann smith@corp.test", "Please enter a valid email address"],
    ["ann@@corp.test", "Please enter a valid email address"],
    ["@corp.test", "Please enter a valid email address"],
    ["ann@corp.", "Please enter a valid email address"],
  ])("%j gives %j", (text, message) => {
    expect(validateEmail(text)).toBe(message);
    expect(isValidEmail(text)).toBe(message === "");
  });
});

describe("password check", () => {
  it.each([
    ["secret", ""],
    ["      ", ""],
    ["", "Password is required"],
    ["12345", "Password must be at least 6 characters long"],
  ])("%j gives %j", (text, message) => {
    expect(validatePassword(text)).toBe(message);
    expect(isValidPassword(text)).toBe(message === "");
  });
});
