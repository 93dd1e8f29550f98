-- Caixa's coded instructions as the remittance writes them: id 129 is the
-- protest (code 1, 2 to 90 days on the account) and id 130 the write-off
-- and return (code 2, 5 to 90 days). They were installed with each other's
-- code and caption, so a title set to "Protestar" was written off.
update FIX_EDI_INSTRUCOES_COBRANCA set CD_EDI_INSTRUCOES_COBRANCA = 1, DS_EDI_INSTRUCOES_COBRANCA = 'Protestar'
 where ID_EDI_INSTRUCOES_COBRANCA = 129 and CD_EDI_BANCO = 104 and CD_EDI_INSTRUCOES_COBRANCA = 2
   and DS_EDI_INSTRUCOES_COBRANCA = 'Devolver / baixar';
update FIX_EDI_INSTRUCOES_COBRANCA set CD_EDI_INSTRUCOES_COBRANCA = 2, DS_EDI_INSTRUCOES_COBRANCA = 'Devolver / baixar'
 where ID_EDI_INSTRUCOES_COBRANCA = 130 and CD_EDI_BANCO = 104 and CD_EDI_INSTRUCOES_COBRANCA = 1
   and DS_EDI_INSTRUCOES_COBRANCA = 'Protestar';
