import { describe, expect, it } from "vitest";
import { orderJson, removeCodeComments } from "./order-json";

describe("Order JSON", () => {
  // input, answer
  it.each<[string, string, string]>([
    ["an integer past 2^53", '{"id": 12345678901234567890}', '{"id":12345678901234567890}'],
    ["a negative big integer in a list", "[-98765432109876543210, 1]", "[-98765432109876543210,1]"],
    ["trailing zeros of a decimal", '{"b": 1.10, "a": 0.50}', '{"a":0.50,"b":1.10}'],
    ["exponents in every case", "[1e2, 1E+2, 2.5e-3, -0.0]", "[1e2,1E+2,2.5e-3,-0.0]"],
    ["more digits than a double holds", "0.1000000000000000055511151231257827", "0.1000000000000000055511151231257827"],
    ["a number alone", "12345678901234567890", "12345678901234567890"],
    [
      "JSON5 number forms in JSON's",
      "{b: 0x1F, a: +1, c: .5, d: 5., e: -.25e3, f: 5.e-1, g: -0x0}",
      '{"a":1,"b":31,"c":0.5,"d":5,"e":-0.25e3,"f":5e-1,"g":-0}',
    ],
    ["a hexadecimal past 2^53", "[0xFFFFFFFFFFFFFFFFFF]", "[4722366482869645213695]"],
    ["NaN", "{a: 1, e: NaN}", "Error: NaN cannot be written as JSON"],
    ["a signed Infinity in a list", "[1, -Infinity]", "Error: -Infinity cannot be written as JSON"],
    ["an array index among the keys", '{"b": 1, "10": 2, "2": 3, "a": 4}', '{"2":3,"10":2,"a":4,"b":1}'],
    ["digits inside strings and keys", '{"n2": "12345678901234567890", x1: 1}', '{"n2":"12345678901234567890","x1":1}'],
    ["a key named Infinity", "{Infinity: 1}", '{"Infinity":1}'],
    ["// inside a single-quoted string", "{'a': 'http://x.example',\n 'b': 1}", '{"a":"http://x.example","b":1}'],
    ["// inside a double-quoted string", '{"b": "https://b.example/x",\n"a": 2}', '{"a":2,"b":"https://b.example/x"}'],
    ["an escaped quote before //", '{"a": "say \\"//\\" here", // note\n"b": 1}', '{"a":"say \\"//\\" here","b":1}'],
    ["an escaped single quote before //", "{a: 'it\\'s //x', // note\nb: 2}", '{"a":"it\'s //x","b":2}'],
    ["a double quote inside single quotes", "{a: '\"', // note\nb: 3}", '{"a":"\\"","b":3}'],
    ["a line continued inside a string", "{a: 'one \\\n// two', b: 4\n}", '{"a":"one // two","b":4}'],
    ["// inside a block comment", '/* see http://x.example */\n{"b": 1, "a": 2}', '{"a":2,"b":1}'],
    [
      "a comment line before the JSON",
      '// settings\n{"b": [ {"y":1,"x":2} ], "a": 1.0}',
      '{"a":1.0,"b":[{"x":2,"y":1}]}',
    ],
    ["a comment on the last line", '{"b": 1, "a": 2} // end', '{"a":2,"b":1}'],
    ["a number as a key", "{1: 2}", "Error"],
    ["a leading zero", '{"a": 01}', "Error"],
    ["two numbers without a comma", "[1 2]", "Error"],
    ["a sign apart from its digits", "[- 1]", "Error"],
    ["not JSON at all", "not json at all", "Error"],
  ])("%s", (_case, input, answer) => {
    expect(orderJson(input)).toBe(answer);
    // An answer is JSON, or says why there is none.
    if (!answer.startsWith("Error")) expect(() => JSON.parse(answer)).not.toThrow();
  });

  it.each([3_000, 20_000])("orders values nested %i deep", (depth) => {
    const objects = '{"b": 1, "a": '.repeat(depth) + "0.50" + "}".repeat(depth);
    expect(orderJson(objects)).toBe('{"a":'.repeat(depth) + "0.50" + ',"b":1}'.repeat(depth));
    const lists = "[".repeat(depth) + "1e2" + "]".repeat(depth);
    expect(orderJson(lists)).toBe(lists);
  });

  it("removes only the first comment outside strings, with its line break", () => {
    expect(removeCodeComments("{'u': '//'} // one\n// two\n")).toBe("{'u': '//'} // two\n");
    expect(removeCodeComments('"x" // last line')).toBe('"x" // last line');
  });
});
