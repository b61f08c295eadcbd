// Reads an SGF file with @sabaki/sgf and prints the first game's root properties and main line
// as JSON: {"root": {ident: [values]}, "moves": [["B", "cc"], ["W", ""], ...]}.
const fs = require('fs');
const sgf = require('@sabaki/sgf');

const [game] = sgf.parse(fs.readFileSync(process.argv[2], 'utf8'));
const moves = [];
for (let node = game; node.children.length > 0;) {
    node = node.children[0];
    for (const colour of ['B', 'W'])
        if (node.data[colour]) moves.push([colour, node.data[colour][0]]);
}
process.stdout.write(JSON.stringify({root: game.data, moves}) + '\n');
