// Outside pages the accounts screens link to.
export const MEMBERSHIP_PAGE_URL = "https://corvinate.com/membership";
