-- The means of payment of the NF-e and NFC-e (list 84 of the option
-- lists): the payment form register points each of the firm's payment
-- forms at one of them (FIX_TP_PAGTO.ID_TP_PAGTO_NFE) and the NF-e writer
-- carries its code as "tPag" of the payment group. Codes and texts are the
-- table of the field tPag of the NF-e layout 4.00 as Nota Técnica
-- 2020.006 left it (Manual de Orientação do Contribuinte, group YA,
-- payment detail); the code is written with its two digits.
--
-- Two keys are fixed by the system: -334 is "Outros", the only one whose
-- description ("xPag") goes into the NF-e, and -454 the store credit, which
-- draws on the client's balance (returns and other credits). The others
-- follow the convention of the option lists: minus (list x 1000 + code).
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84001, 84, '01', '01 - Dinheiro');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84002, 84, '02', '02 - Cheque');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84003, 84, '03', '03 - Cartão de Crédito');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84004, 84, '04', '04 - Cartão de Débito');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-454, 84, '05', '05 - Crédito Loja');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84010, 84, '10', '10 - Vale Alimentação');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84011, 84, '11', '11 - Vale Refeição');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84012, 84, '12', '12 - Vale Presente');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84013, 84, '13', '13 - Vale Combustível');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84015, 84, '15', '15 - Boleto Bancário');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84016, 84, '16', '16 - Depósito Bancário');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84017, 84, '17', '17 - Pagamento Instantâneo (PIX)');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84018, 84, '18', '18 - Transferência bancária, Carteira Digital');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84019, 84, '19', '19 - Programa de fidelidade, Cashback, Crédito Virtual');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-84090, 84, '90', '90 - Sem pagamento');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-334, 84, '99', '99 - Outros');

-- The system's own payment forms whose means the table names outright; the
-- others (electronic payment, collection without a file, proof of payment,
-- typed bar code) are left for the firm to choose in the register.
update FIX_TP_PAGTO set ID_TP_PAGTO_NFE = -84001 where ID_TP_PAGTO = -4;
update FIX_TP_PAGTO set ID_TP_PAGTO_NFE = -84002 where ID_TP_PAGTO in (-5, -6);
update FIX_TP_PAGTO set ID_TP_PAGTO_NFE = -84003 where ID_TP_PAGTO = -8;
update FIX_TP_PAGTO set ID_TP_PAGTO_NFE = -84004 where ID_TP_PAGTO = -9;
update FIX_TP_PAGTO set ID_TP_PAGTO_NFE = -84015 where ID_TP_PAGTO = -2;
