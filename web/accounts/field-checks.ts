// Checks of the sign-in form's fields, run as the user leaves each field.
const EMAIL_PATTERN = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export function isValidEmail(text: string): boolean {
  return EMAIL_PATTERN.test(text.trim());
}

// Not trimmed: a password may be made of spaces.
export function isValidPassword(text: string): boolean {
  return text.length >= 6;
}

export function validateEmail(text: string): string {
  if (isValidEmail(text)) return "";
  if (text.trim() === "") return "Email is required";
  return "Please enter a valid email address";
}

export function validatePassword(text: string): string {
  if (isValidPassword(text)) return "";
  if (text === "") return "Password is required";
  return "Password must be at least 6 characters long";
}
