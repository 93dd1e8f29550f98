-- The system's own payment forms. Their keys carry behaviour in the code
-- (-2 is the boleto of bank collection, -4 cash, -5 and -6 cheques, -8 and
-- -9 cards ...); the register keeps their descriptions read-only.

insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (-1, 'Pagamento Eletrônico');
insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (-2, 'Boleto Bancário');
insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (-3, 'Cobrança sem Arquivo');
insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (-4, 'Dinheiro');
insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (-5, 'Cheque à Vista');
insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (-6, 'Cheque Pré-Datado');
insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (-7, 'Comprovante de Pagto');
insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (-8, 'Cartão de Crédito');
insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (-9, 'Cartão de Débito');
insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (-12, 'Linha Digitável');
