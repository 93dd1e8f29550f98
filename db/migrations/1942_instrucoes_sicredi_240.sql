-- Sicredi CNAB 240 (model 8): the instruction code goes to the protest code
-- of segment P (221), where 1 asks the protest with its days and 3 asks no
-- protest. The rows of codes 1 and 3 are named by what the file sends.
update FIX_EDI_INSTRUCOES_COBRANCA set DS_EDI_INSTRUCOES_COBRANCA = 'Protestar'
 where ID_EDI_INSTRUCOES_COBRANCA = 146 and CD_EDI_BANCO = 748 and CD_EDI_INSTRUCOES_COBRANCA = 1;
update FIX_EDI_INSTRUCOES_COBRANCA set DS_EDI_INSTRUCOES_COBRANCA = 'Não protestar'
 where ID_EDI_INSTRUCOES_COBRANCA = 147 and CD_EDI_BANCO = 748 and CD_EDI_INSTRUCOES_COBRANCA = 3;
