-- The protest instruction of Sicoob (bank 756) and of Ailos (bank 085) under
-- their own banks: the accounts of those banks were offered none, their
-- writers reading Sicredi's rows 147 and 151. The instructions already chosen
-- for titles and accounts of those banks move to the new rows.
insert into FIX_EDI_INSTRUCOES_COBRANCA values (167, 756, 1, 'Protestar');
insert into FIX_EDI_INSTRUCOES_COBRANCA values (168, 85, 1, 'Protestar');

update MOV_FINANCEIRO set ID_EDI_INSTRUCOES_COBRANCA_1 = 167
 where ID_EDI_INSTRUCOES_COBRANCA_1 = 147 and ID_CONTA in (select ID_CONTA from CAD_CONTA where CD_BANCO = '756');
update MOV_FINANCEIRO set ID_EDI_INSTRUCOES_COBRANCA_2 = 167
 where ID_EDI_INSTRUCOES_COBRANCA_2 = 147 and ID_CONTA in (select ID_CONTA from CAD_CONTA where CD_BANCO = '756');
update MOV_FINANCEIRO set ID_EDI_INSTRUCOES_COBRANCA_1 = 168
 where ID_EDI_INSTRUCOES_COBRANCA_1 = 151 and ID_CONTA in (select ID_CONTA from CAD_CONTA where CD_BANCO = '085');
update MOV_FINANCEIRO set ID_EDI_INSTRUCOES_COBRANCA_2 = 168
 where ID_EDI_INSTRUCOES_COBRANCA_2 = 151 and ID_CONTA in (select ID_CONTA from CAD_CONTA where CD_BANCO = '085');
update CAD_CONTA set ID_EDI_INSTRUCOES_COBRANCA_1 = 167 where ID_EDI_INSTRUCOES_COBRANCA_1 = 147 and CD_BANCO = '756';
update CAD_CONTA set ID_EDI_INSTRUCOES_COBRANCA_2 = 167 where ID_EDI_INSTRUCOES_COBRANCA_2 = 147 and CD_BANCO = '756';
update CAD_CONTA set ID_EDI_INSTRUCOES_COBRANCA_1 = 168 where ID_EDI_INSTRUCOES_COBRANCA_1 = 151 and CD_BANCO = '085';
update CAD_CONTA set ID_EDI_INSTRUCOES_COBRANCA_2 = 168 where ID_EDI_INSTRUCOES_COBRANCA_2 = 151 and CD_BANCO = '085';
