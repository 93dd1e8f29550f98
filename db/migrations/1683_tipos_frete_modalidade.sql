-- The freight kinds read as the NF-e writes them: kind 4 is the request's
-- modality 9 (no transport), 5 its 3 and 6 its 4. The first character of
-- the text is the indicator the fiscal books take, so it now agrees with
-- the request of the same document.
update FIX_TP_FRETE set DS_TP_FRETE = '9 - SEM OCORRÊNCIA DE TRANSPORTE' where ID_TP_FRETE = 4;
update FIX_TP_FRETE set DS_TP_FRETE = '3 - TRANSPORTE PRÓPRIO POR CONTA DO REMETENTE' where ID_TP_FRETE = 5;
update FIX_TP_FRETE set DS_TP_FRETE = '4 - TRANSPORTE PRÓPRIO POR CONTA DO DESTINATÁRIO' where ID_TP_FRETE = 6;
