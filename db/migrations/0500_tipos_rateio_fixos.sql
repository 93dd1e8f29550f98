-- The two apportionment kinds every firm has: a single cost centre (-1) and
-- a split made by hand (-2). A document's ID_TP_RATEIO names one of them or
-- a type of the firm's own (positive keys).
insert into TAB_TP_RATEIO (ID_TP_RATEIO, DS_TP_RATEIO) values (-1, 'CENTRO DE CUSTO ÚNICO');
insert into TAB_TP_RATEIO (ID_TP_RATEIO, DS_TP_RATEIO) values (-2, 'RATEIO MANUAL');
