// Under node the program reads the host's files: ICU's data beside the program unless
// ICU_DATA says otherwise.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.ICU_DATA = process.env.ICU_DATA || require('path').join(__dirname, 'icu');
});
