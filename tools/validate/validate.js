// Prints what the Khronos validator finds wrong with the files given. Fails on any error, and when given no file.
import {readFileSync} from 'node:fs';
import validator from 'gltf-validator';

const ErrorSeverity = 0;

async function errorsOf(file) {
    try {
        const {issues} = await validator.validateBytes(new Uint8Array(readFileSync(file)), {maxIssues: 0});
        return issues.messages.filter(issue => issue.severity === ErrorSeverity)
            .map(issue => `${issue.pointer ?? issue.offset}: ${issue.message}`);
    } catch (unreadable) {
        return [String(unreadable)];
    }
}

const files = process.argv.slice(2);
let invalid = 0;
for (const file of files) {
    const errors = await errorsOf(file);
    for (const error of errors.slice(0, 5)) console.error(`${file}: ${error}`);
    if (errors.length > 0) ++invalid;
}
console.log(`${files.length} models checked, ${invalid} invalid`);
process.exitCode = invalid > 0 || files.length === 0 ? 1 : 0;
